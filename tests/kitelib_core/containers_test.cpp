// Geometry, the pointer array's growth rule and the string map's hash, chains
// and iteration order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kite_geometry.h"
#include "ptr_array.h"
#include "string_map.h"

using namespace KiteLib;

namespace {
void* P(int n) { return reinterpret_cast<void*>(static_cast<INT_PTR>(n)); }
}  // namespace

TEST(KiteGeometry, RectOperations)
{
    CKiteRect rc(10, 20, 30, 60);
    EXPECT_EQ(20, rc.GetWidth());
    EXPECT_EQ(40, rc.GetHeight());
    EXPECT_EQ(-5, CKiteRect(5, 0, 0, 0).GetWidth());

    rc.Join(CKiteRect(0, 30, 15, 70));
    EXPECT_EQ(CKiteRect(0, 20, 30, 70).left, rc.left);
    EXPECT_EQ(20, rc.top);
    EXPECT_EQ(30, rc.right);
    EXPECT_EQ(70, rc.bottom);
    rc.Join(CKiteRect());  // an empty rectangle still pulls in its edges
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(0, rc.top);

    CKiteRect moved(5, 6, 15, 26);
    moved.ResetOffset();
    EXPECT_EQ(0, moved.left);
    EXPECT_EQ(0, moved.top);
    EXPECT_EQ(10, moved.right);
    EXPECT_EQ(20, moved.bottom);
    moved.Offset(3, -2);
    EXPECT_EQ(3, moved.left);
    EXPECT_EQ(-2, moved.top);
    moved.Deflate(1, 2);
    EXPECT_EQ(4, moved.left);
    EXPECT_EQ(0, moved.top);
    EXPECT_EQ(12, moved.right);
    EXPECT_EQ(16, moved.bottom);

    RECT plain = CKiteRect(1, 2, 3, 4);  // converts to the Win32 type
    EXPECT_EQ(4, plain.bottom);
    EXPECT_EQ(7, CKitePoint(7, 8).x);
    EXPECT_EQ(0, CKitePoint().y);
    EXPECT_EQ(9, CKiteSize(9, 10).cx);
    EXPECT_EQ(0, CKiteSize().cy);
}

TEST(KiteGeometry, StringOrIdTellsNamesFromNumbers)
{
    EXPECT_FALSE(STRINGorID("main.xml").IsId());
    STRINGorID id(101u);
    EXPECT_TRUE(id.IsId());
    EXPECT_EQ(101u, (unsigned)(ULONG_PTR)id.m_lpstr);
}

TEST(StdPtrArray, GrowthKeepsOneSpareSlot)
{
    CStdPtrArray array;
    EXPECT_EQ(0, array.GetCapacity());
    EXPECT_TRUE(array.Add(P(1)));
    EXPECT_EQ(11, array.GetCapacity());
    for (int i = 2; i <= 10; i++) array.Add(P(i));
    EXPECT_EQ(11, array.GetCapacity());
    array.Add(P(11));
    EXPECT_EQ(22, array.GetCapacity());
    EXPECT_EQ(11, array.GetSize());
    for (int i = 0; i < 11; i++) EXPECT_EQ(P(i + 1), array[i]);

    CStdPtrArray prealloc(5);
    EXPECT_EQ(5, prealloc.GetCapacity());
    for (int i = 0; i < 4; i++) prealloc.Add(P(i));
    EXPECT_EQ(5, prealloc.GetCapacity());
    prealloc.Add(P(4));
    EXPECT_EQ(10, prealloc.GetCapacity());
}

TEST(StdPtrArray, IndexedOperationsAndTheirLimits)
{
    CStdPtrArray array;
    EXPECT_TRUE(array.InsertAt(0, P(2)));  // index == count appends
    EXPECT_TRUE(array.InsertAt(0, P(1)));
    EXPECT_TRUE(array.InsertAt(2, P(3)));
    EXPECT_FALSE(array.InsertAt(4, P(9)));  // count + 1
    EXPECT_FALSE(array.InsertAt(-1, P(9)));
    ASSERT_EQ(3, array.GetSize());
    EXPECT_EQ(P(1), array.GetAt(0));
    EXPECT_EQ(P(2), array.GetAt(1));
    EXPECT_EQ(P(3), array.GetAt(2));
    EXPECT_EQ(nullptr, array.GetAt(3));
    EXPECT_EQ(nullptr, array.GetAt(-1));

    EXPECT_TRUE(array.SetAt(1, P(20)));
    EXPECT_FALSE(array.SetAt(3, P(9)));
    EXPECT_EQ(1, array.Find(P(20)));
    EXPECT_EQ(-1, array.Find(P(2)));

    EXPECT_TRUE(array.Remove(0));
    EXPECT_FALSE(array.Remove(2));
    EXPECT_EQ(2, array.GetSize());
    EXPECT_EQ(P(20), array.GetAt(0));
    EXPECT_EQ(P(3), array.GetAt(1));

    CStdPtrArray copy(array);
    EXPECT_EQ(2, copy.GetSize());
    EXPECT_EQ(11, copy.GetCapacity());  // the growth rule, not the source's capacity
    EXPECT_EQ(P(3), copy.GetAt(1));

    array.Resize(4);
    EXPECT_EQ(4, array.GetSize());
    for (int i = 0; i < 4; i++) EXPECT_EQ(nullptr, array.GetAt(i));
    array.Empty();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(0, array.GetCapacity());
}

TEST(StdStringPtrMap, HashTable)
{
    struct Case { const char* key; unsigned int hash; };
    const Case cases[] = {
        { "", 0u },
        { "a", 97u },
        { "ab", 3331u },
        { "ba", 3299u },
        { "\xB0", 0xFFFFFFB0u },  // bytes count as signed values
        { "\xB1\xED", (unsigned)(-19) * 33u + (unsigned)(-79) },
    };
    for (const Case& c : cases) EXPECT_EQ(c.hash, CStdStringPtrMap::HashKey(c.key)) << c.key;
}

TEST(StdStringPtrMap, InsertSetFindRemove)
{
    CStdStringPtrMap map(5);
    EXPECT_EQ(16, map.GetBucketCount());
    EXPECT_TRUE(map.Insert("XML_MAIN", P(1)));
    EXPECT_FALSE(map.Insert("XML_MAIN", P(2)));
    EXPECT_EQ(P(1), map.Find("XML_MAIN"));
    EXPECT_EQ(nullptr, map.Find("xml_main"));  // keys keep their letter case
    EXPECT_EQ(P(1), map.Set("XML_MAIN", P(3)));
    EXPECT_EQ(P(3), map.Find("XML_MAIN"));
    EXPECT_EQ(nullptr, map.Set("XML_MSG", P(4)));
    EXPECT_EQ(2, map.GetSize());
    EXPECT_TRUE(map.Remove("XML_MAIN"));
    EXPECT_FALSE(map.Remove("XML_MAIN"));
    EXPECT_EQ(1, map.GetSize());

    // A key stored with a null value is still a key.
    EXPECT_TRUE(map.Insert("empty", nullptr));
    EXPECT_FALSE(map.Insert("empty", P(5)));
    EXPECT_EQ(2, map.GetSize());

    map.RemoveAll();
    EXPECT_EQ(0, map.GetSize());
    EXPECT_EQ(16, map.GetBucketCount());
    EXPECT_TRUE(map.Insert("again", P(6)));

    map.Resize(0);
    EXPECT_FALSE(map.Insert("none", P(7)));
    EXPECT_EQ(P(8), map.Set("none", P(8)));  // nothing stored: the value comes back
    EXPECT_EQ(nullptr, map.Find("none"));
    EXPECT_FALSE(map.Remove("none"));
    EXPECT_EQ(nullptr, map.GetAt(0));
}

TEST(StdStringPtrMap, IterationRunsFromTheLastBucketAndAlongEachChain)
{
    // With 16 buckets: "a" (97) and "q" (113) share bucket 1, "b" (98) is in 2.
    CStdStringPtrMap map(16);
    map.Insert("a", P(1));
    map.Insert("q", P(2));  // new entries go to the head of their chain
    map.Insert("b", P(3));
    EXPECT_STREQ("b", map.GetAt(0));
    EXPECT_STREQ("q", map.GetAt(1));
    EXPECT_STREQ("a", map[2]);
    EXPECT_EQ(nullptr, map.GetAt(3));
    EXPECT_EQ(nullptr, map.GetAt(-1));

    map.Find("a", false);  // without optimize the chain stays
    EXPECT_STREQ("q", map.GetAt(1));
    map.Find("a");  // moved to the head of its chain
    EXPECT_STREQ("a", map.GetAt(1));
    EXPECT_STREQ("q", map.GetAt(2));
}

TEST(StdStringPtrMap, IndexedWalkWithLookupsVisitsEveryEntryOnce)
{
    CStdStringPtrMap map(16);
    std::set<std::string> keys;
    for (int i = 0; i < 60; i++) {  // several entries per chain
        std::string key = "key" + std::to_string(i);
        keys.insert(key);
        map.Insert(key.c_str(), P(i + 1));
    }
    std::set<std::string> visited;
    for (int i = 0; i < map.GetSize(); i++) {
        const char* key = map.GetAt(i);
        ASSERT_NE(nullptr, key);
        EXPECT_NE(nullptr, map.Find(key));  // reorders the chain
        EXPECT_TRUE(visited.insert(key).second) << "visited twice: " << key;
    }
    EXPECT_EQ(keys, visited);
}
