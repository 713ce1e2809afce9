// What one request may spend. Every search a request makes (each picture of
// a list, each glyph size, each scan of the area) charges the one budget, so
// no request runs without bound; once the budget is spent the request answers
// "not found".
//
// A unit is about a nanosecond of work here: one pixel compared against a
// template pixel, four window positions checked in a vector, one glyph column
// compared. kRequestWorkUnits keeps the worst request near a second; real
// searches need a few million units.
#pragma once

constexpr long long kRequestWorkUnits = 1000000000;

class WorkBudget {
public:
    explicit WorkBudget(long long units = kRequestWorkUnits) : left_(units) {}
    // Takes `units`; false once the budget is spent, and ever after.
    bool Charge(long long units)
    {
        left_ -= units;
        return left_ >= 0;
    }
    bool Spent() const { return left_ < 0; }
    // Ends the request's work: for limits that are not counted in units.
    void SpendAll() { left_ = -1; }
    long long Left() const { return left_; }

private:
    long long left_;
};
