// An install into a scratch base folder under the temporary folder, with the
// system drive as the data drive (as on a machine with one disk), and the
// product's registration, data folder and Documents folder (shared by the
// whole prefix) cleared before and after.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "maintenance_test_support.h"

class InstallFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CString Base() const { return base_->Path(); }
    CString Program(const char* relative = nullptr) const;  // {base}\vesk\PS[\relative]
    CString Data(const char* relative = nullptr) const;     // C:\Vesk[\relative]

    // The product's registration, shortcuts and Documents folder as a fresh
    // prefix has them: none.
    static void ClearProductTraces();

    std::unique_ptr<ScratchFolder> base_;
};
