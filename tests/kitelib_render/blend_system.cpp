// This program draws with the system's AlphaBlend and GradientFill: msimg32 is
// loaded before the first drawing call resolves them.
#include <gtest/gtest.h>
#include <windows.h>

namespace {
class SystemBlendEnvironment : public ::testing::Environment {
public:
    void SetUp() override { LoadLibraryA("msimg32.dll"); }
};
const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SystemBlendEnvironment);
}  // namespace
