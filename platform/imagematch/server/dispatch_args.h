// Reading IDispatch::Invoke arguments in the order the caller wrote them
// (IDispatch hands them over last first) and filling by-reference outs.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

class DispatchArgs {
public:
    explicit DispatchArgs(const DISPPARAMS* params) : params_(params) {}
    UINT Count() const { return params_ ? params_->cArgs : 0; }

    // Each returns false (with the argument's index in ErrorIndex) when the
    // argument cannot be coerced.
    bool Long(UINT i, long* out);
    bool Double(UINT i, double* out);
    bool Text(UINT i, std::wstring* out);
    // Stores an integer in a by-reference argument (VARIANT or long); ignores
    // arguments passed by value, which cannot carry anything back.
    void SetOutLong(UINT i, long value);
    UINT ErrorIndex() const { return error_; }

private:
    VARIANT* At(UINT i) const { return &params_->rgvarg[params_->cArgs - 1 - i]; }
    bool Coerce(UINT i, VARTYPE type, VARIANT* out);

    const DISPPARAMS* params_;
    UINT error_ = 0;
};
