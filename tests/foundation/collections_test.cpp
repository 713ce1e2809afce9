#include <gtest/gtest.h>

#include "afx.h"

TEST(CArray, GrowsInsertsAndRemoves)
{
    CArray<int, int> a;
    EXPECT_TRUE(a.IsEmpty());
    for (int i = 0; i < 5; ++i) a.Add(i * 10);
    a.InsertAt(1, 5);
    a.RemoveAt(3, 2);
    ASSERT_EQ(4, a.GetSize());
    EXPECT_EQ(0, a[0]);
    EXPECT_EQ(5, a[1]);
    EXPECT_EQ(10, a[2]);
    EXPECT_EQ(40, a[3]);
    a.RemoveAt(9);  // out of range: nothing happens
    a.SetAtGrow(6, 1);
    EXPECT_EQ(7, a.GetSize());
    EXPECT_EQ(0, a[5]);
    EXPECT_EQ(6, a.GetUpperBound());
}

TEST(CArray, CopyIsDeep)
{
    CStringArray a;
    a.Add("图层 1");
    CStringArray b;
    b.Copy(a);
    a[0] = "changed";
    EXPECT_STREQ("图层 1", b[0]);
}

TEST(CList, HeadTailAndPositions)
{
    CList<int, int> l;
    l.AddTail(2);
    l.AddHead(1);
    POSITION three = l.AddTail(3);
    l.InsertBefore(three, 25);
    l.InsertAfter(nullptr, 4);
    ASSERT_EQ(5, l.GetCount());

    int expected[] = {1, 2, 25, 3, 4};
    int i = 0;
    for (POSITION p = l.GetHeadPosition(); p;) EXPECT_EQ(expected[i++], l.GetNext(p));

    l.RemoveAt(l.Find(25));
    EXPECT_EQ(3, l.GetAt(l.FindIndex(2)));
    EXPECT_EQ(1, l.RemoveHead());
    EXPECT_EQ(4, l.RemoveTail());
    EXPECT_EQ(2, l.GetHead());
    EXPECT_EQ(3, l.GetTail());
    EXPECT_EQ(nullptr, l.FindIndex(5));

    CList<int, int> copy(l);
    l.RemoveAll();
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(2, copy.GetCount());
}

TEST(Geometry, RectArithmetic)
{
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(100, r.Width());
    EXPECT_EQ(50, r.Height());
    EXPECT_EQ(CPoint(60, 45), r.CenterPoint());
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 20)));  // right and bottom edges lie outside
    r.OffsetRect(-10, -20);
    EXPECT_EQ(CRect(0, 0, 100, 50), r);
    r.DeflateRect(10, 5);
    EXPECT_EQ(CRect(10, 5, 90, 45), r);
    CRect inverted(5, 5, 1, 1);
    EXPECT_TRUE(inverted.IsRectEmpty());
    inverted.NormalizeRect();
    EXPECT_EQ(CRect(1, 1, 5, 5), inverted);
    CRect both;
    EXPECT_TRUE(both.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(CRect(5, 5, 10, 10), both);
    EXPECT_EQ(CPoint(-2, 3), CPoint(MAKELPARAM(-2, 3)));
}
