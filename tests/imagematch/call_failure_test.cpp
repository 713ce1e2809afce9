// A method that fails inside fails the call, with its reason; bad input does
// not come here (the methods answer "not found" themselves).
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "call_failure.h"

TEST(CallFailure, WhatAMethodThrowsBecomesAFailedCallWithItsReason)
{
    ErrorReporter errors;
    errors.SetShow(false);
    struct Case {
        const char* what;
        std::function<HRESULT()> body;
        SCODE code;
        const wchar_t* reason;
    } cases[] = {
        {"out of memory", [] () -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY,
         L"FindPic 调用失败：内存不足"},
        {"failure it detects", [] () -> HRESULT { throw CallFailure{E_FAIL, L"无法读取屏幕"}; }, E_FAIL,
         L"FindPic 调用失败：无法读取屏幕"},
        {"anything else", [] () -> HRESULT { throw std::runtime_error("x"); }, E_UNEXPECTED,
         L"FindPic 调用失败：内部错误"},
    };
    for (const Case& c : cases) {
        EXCEPINFO info;
        memset(&info, 0xcc, sizeof info);
        EXPECT_EQ(DISP_E_EXCEPTION, GuardedCall(L"FindPic", &info, errors, c.body)) << c.what;
        EXPECT_EQ(c.code, info.scode) << c.what;
        ASSERT_NE(nullptr, info.bstrDescription) << c.what;
        EXPECT_STREQ(c.reason, info.bstrDescription) << c.what;
        EXPECT_STREQ(L"Lumora.ImageMatch", info.bstrSource) << c.what;
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrSource);
    }
    // A caller without an exception record still gets the failed call.
    EXPECT_EQ(DISP_E_EXCEPTION, GuardedCall(L"Ocr", nullptr, errors, [] () -> HRESULT { throw std::bad_alloc(); }));
    // What the body answers passes through, "not found" included.
    EXPECT_EQ(S_OK, GuardedCall(L"FindPic", nullptr, errors, [] { return S_OK; }));
    EXPECT_EQ(DISP_E_TYPEMISMATCH, GuardedCall(L"FindPic", nullptr, errors, [] { return DISP_E_TYPEMISMATCH; }));
}
