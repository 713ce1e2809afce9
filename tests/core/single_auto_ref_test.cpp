// The single-instance holder of the overlay windows.
#include <gtest/gtest.h>

#include "single_auto_ref.h"

namespace {

int g_Constructed = 0, g_Destroyed = 0;

class CProbeWnd : public CSingleAutoRef<CProbeWnd> {
public:
    CProbeWnd() { ++g_Constructed; }
    ~CProbeWnd() override { ++g_Destroyed; }
};

class COtherWnd : public CSingleAutoRef<COtherWnd> {};

}  // namespace

TEST(CSingleAutoRefTest, OneObjectPerClassCreatedOnFirstUse)
{
    EXPECT_EQ(CProbeWnd::Existing(), nullptr);
    CProbeWnd* first = CProbeWnd::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CProbeWnd::Instance(), first);
    EXPECT_EQ(g_Constructed, 1);
    EXPECT_NE((void*)COtherWnd::Instance(), (void*)first);

    CProbeWnd::ReleaseInstance();  // what the clean-up does at exit
    EXPECT_EQ(g_Destroyed, 1);
    EXPECT_EQ(CProbeWnd::Existing(), nullptr);
    CProbeWnd::ReleaseInstance();  // nothing held: nothing happens
    EXPECT_EQ(g_Destroyed, 1);

    EXPECT_NE(CProbeWnd::Instance(), nullptr);  // a new one after release
    EXPECT_EQ(g_Constructed, 2);
}
