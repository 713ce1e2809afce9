// Delegates and event sources: registration order, duplicates, firing and removal.
#include <gtest/gtest.h>

#include <string>

#include "delegate.h"

using KiteLib::CDelegate;
using KiteLib::CEventSource;

namespace {

// The log keeps the order of calls, and answerB lets a test make B refuse.
struct Recorder {
    std::string log;
    bool answerB = true;
    // Reads an int through p, so a source holding A must be fired with a pointer to one; the tests
    // that fire with nullptr register just B, C or plain functions.
    bool A(void* p) { log += "A" + std::to_string(*static_cast<int*>(p)); return true; }
    bool B(void*) { log += "B"; return answerB; }
    bool C(void*) { log += "C"; return true; }
};

int g_destroyed = 0;

// A delegate that counts its destructions.
class CountedDelegate : public CDelegate<Recorder, Recorder> {
public:
    CountedDelegate(Recorder* r, bool (Recorder::*fn)(void*)) : CDelegate<Recorder, Recorder>(r, fn) {}
    CountedDelegate(const CountedDelegate& rhs) : CDelegate<Recorder, Recorder>(rhs) {}
    ~CountedDelegate() override { ++g_destroyed; }
    // The event source keeps clones. Without this override the clone would be a plain CDelegate,
    // and its destruction would not be counted.
    KiteLib::CDelegateBase* Clone() const override { return new CountedDelegate(*this); }
};

}  // namespace

TEST(EventSource, FiresInRegistrationOrder)
{
    Recorder r;
    CEventSource source;
    EXPECT_FALSE(static_cast<bool>(source));
    // C goes in before A, so "CA7" shows registration order and also that the argument reaches the
    // delegate.
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::C);
    EXPECT_TRUE(static_cast<bool>(source));
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::A);
    int value = 7;
    EXPECT_TRUE(source(&value));
    EXPECT_EQ("CA7", r.log);
}

TEST(EventSource, EqualDelegatesAreRegisteredOnce)
{
    Recorder r, other;
    CEventSource source;
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::B);
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::B);        // same object and function
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::C);        // another function
    source += CDelegate<Recorder, Recorder>(&other, &Recorder::B);    // another object
    // Of the three delegates on r the repeated B is dropped, which leaves B and C. The B on other
    // differs by its object and fires into its own log.
    source(nullptr);
    EXPECT_EQ("BC", r.log);
    EXPECT_EQ("B", other.log);
}

TEST(EventSource, FirstFalseStopsFiring)
{
    Recorder r;
    r.answerB = false;
    CEventSource source;
    int value = 1;
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::A);
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::B);
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::C);
    // A answers true, B false, and C is not reached. The false also becomes the result of the
    // whole call.
    EXPECT_FALSE(source(&value));
    EXPECT_EQ("A1B", r.log);
}

TEST(EventSource, EmptySourceAnswersTrue)
{
    CEventSource source;
    EXPECT_TRUE(source(nullptr));
}

TEST(EventSource, DestroysItsCopies)
{
    Recorder r;
    g_destroyed = 0;
    {
        CEventSource source;
        source += CountedDelegate(&r, &Recorder::B);  // the temporary dies here too
        source += CountedDelegate(&r, &Recorder::C);
        // Reset after the temporaries have died, so that the count covers just the two clones the
        // source destroys at the end of this block.
        g_destroyed = 0;
    }
    EXPECT_EQ(2, g_destroyed);
}

// The function alone or the object alone is not enough to be equal; adding and removing delegates
// rely on this comparison.
TEST(Delegate, EqualityIsObjectAndFunction)
{
    Recorder r, other;
    CDelegate<Recorder, Recorder> a(&r, &Recorder::A), a2(&r, &Recorder::A);
    CDelegate<Recorder, Recorder> b(&r, &Recorder::B), a3(&other, &Recorder::A);
    EXPECT_TRUE(a.Equals(a2));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(a3));
    EXPECT_EQ(static_cast<void*>(&r), a.GetObject());
    int value = 3;
    EXPECT_TRUE(a(&value));
    EXPECT_EQ("A3", r.log);
}

#if KITE_SHARED_REVISION

namespace {
// Plain functions have no object to write to, so they share this log, and the tests clear it
// before firing.
std::string g_log;
bool PlainOne(void*) { g_log += "1"; return true; }
bool PlainTwo(void*) { g_log += "2"; return true; }
}  // namespace

TEST(EventSourceShared, PlainFunctionsAndRemoval)
{
    Recorder r;
    g_log.clear();
    CEventSource source;
    source += PlainOne;
    source += PlainOne;
    source += PlainTwo;
    source += CDelegate<Recorder, Recorder>(&r, &Recorder::C);
    source(nullptr);
    EXPECT_EQ("12", g_log);
    EXPECT_EQ("C", r.log);

    source -= PlainOne;
    // A newly built delegate is enough to remove the registered one, because they are matched by
    // object and function and not by address.
    source -= CDelegate<Recorder, Recorder>(&r, &Recorder::C);
    source -= CDelegate<Recorder, Recorder>(&r, &Recorder::A);  // never registered: nothing
    g_log.clear();
    r.log.clear();
    source(nullptr);
    EXPECT_EQ("2", g_log);
    EXPECT_EQ("", r.log);

    source.Clear();
    EXPECT_FALSE(static_cast<bool>(source));
}

TEST(EventSourceShared, CopiesOwnTheirDelegates)
{
    g_log.clear();
    CEventSource* source = new CEventSource;
    *source += PlainOne;
    CEventSource copy(*source);
    // The original is deleted before the copy is fired, so a copy that merely shared its delegates
    // would call through freed memory.
    delete source;
    copy(nullptr);
    EXPECT_EQ("1", g_log);
}

#endif
