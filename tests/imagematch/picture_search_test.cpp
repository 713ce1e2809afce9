// Picture search on fixed images: hits, tolerance and similarity edges,
// directions, rectangles, lists, and agreement with a plain reference search.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_images.h"
#include "picture_list.h"
#include "picture_search.h"
#include "search_requests.h"

namespace {

PictureQuery Whole(const PixelImage& img, uint32_t tol = 0, double sim = 1.0, int dir = 0)
{
    PictureQuery q;
    q.area = {0, 0, img.width - 1, img.height - 1};
    q.tolerance = tol;
    q.similarity = sim;
    q.direction = dir;
    return q;
}

// The definition, position by position.
std::vector<PicturePoint> Reference(const PixelImage& s, const PixelImage& t, const PictureQuery& q)
{
    std::vector<PicturePoint> out;
    int budget = MismatchBudget(t.width * t.height, q.similarity);
    std::vector<PicturePoint> order;
    for (int y = q.area.top; y + t.height - 1 <= q.area.bottom; ++y)
        for (int x = q.area.left; x + t.width - 1 <= q.area.right; ++x) {
            int misses = 0;
            for (int ty = 0; ty < t.height; ++ty)
                for (int tx = 0; tx < t.width; ++tx)
                    if (!WithinTolerance(s.At(x + tx, y + ty), t.At(tx, ty), q.tolerance)) ++misses;
            if (misses <= budget) out.push_back({x, y});
        }
    return out;
}

}  // namespace

TEST(PictureSearch, FindsAnExactCopyAtItsTopLeftCorner)
{
    PixelImage screen = NoiseImage(200, 120, 1);
    PictureTemplate tpl(screen.Crop(150, 90, 16, 16));
    PicturePoint p;
    ASSERT_TRUE(FindPicture(screen, tpl, Whole(screen), &p));
    EXPECT_EQ(p.x, 150);
    EXPECT_EQ(p.y, 90);
    // A template whose whole area touches the image's last pixel.
    PictureTemplate corner(screen.Crop(184, 104, 16, 16));
    ASSERT_TRUE(FindPicture(screen, corner, Whole(screen), &p));
    EXPECT_EQ(p.x, 184);
    EXPECT_EQ(p.y, 104);
}

TEST(PictureSearch, ToleranceIsPerChannelAndInclusive)
{
    PixelImage screen(40, 40, 0x202020);
    screen.FillRect(10, 10, 4, 4, Rgb(0x80, 0x40, 0x20));
    struct Case { uint32_t tplColour, tol; bool found; } cases[] = {
        {Rgb(0x80, 0x40, 0x20), 0x000000, true},
        {Rgb(0x83, 0x40, 0x20), 0x030000, true},    // red off by exactly the tolerance
        {Rgb(0x84, 0x40, 0x20), 0x030000, false},   // one more
        {Rgb(0x80, 0x43, 0x1d), 0x000303, true},
        {Rgb(0x80, 0x43, 0x20), 0x030003, false},   // green has no tolerance
        {Rgb(0x7d, 0x3d, 0x1d), 0x030303, true},
    };
    for (const auto& c : cases) {
        PixelImage t(4, 4, c.tplColour);
        PictureTemplate tpl(t);
        PicturePoint p;
        bool found = FindPicture(screen, tpl, Whole(screen, c.tol), &p);
        EXPECT_EQ(found, c.found) << std::hex << c.tplColour << " tol " << c.tol;
        if (found) {
            EXPECT_EQ(p.x, 10);
        }
    }
}

TEST(PictureSearch, SimilarityCountsTemplatePixelsWithinTolerance)
{
    PixelImage screen = NoiseImage(100, 100, 7);
    PixelImage t = screen.Crop(60, 70, 10, 10);  // 100 pixels
    for (int i = 0; i < 10; ++i) t.Set(i, i % 10, ~t.At(i, i % 10) & 0xFFFFFF);  // 10 spoiled
    PictureTemplate tpl(t);
    struct Case { double sim; bool found; } cases[] = {
        {1.0, false}, {0.91, false}, {0.90, true}, {0.5, true},
    };
    for (const auto& c : cases) {
        PicturePoint p;
        bool found = FindPicture(screen, tpl, Whole(screen, 0, c.sim), &p);
        EXPECT_EQ(found, c.found) << c.sim;
        if (found && c.sim >= 0.9) {
            EXPECT_EQ(p.x, 60);
            EXPECT_EQ(p.y, 70);
        }
    }
    for (double bad : {0.0, -0.5, 1.0001, (double)NAN, 2.0}) {
        PicturePoint p;
        EXPECT_FALSE(FindPicture(screen, tpl, Whole(screen, 0, bad), &p)) << bad;
    }
}

TEST(PictureSearch, DirectionChoosesWhichOfSeveralCopiesComesFirst)
{
    PixelImage screen(60, 60, 0x101010);
    PixelImage mark = NoiseImage(5, 5, 3);
    const PicturePoint copies[] = {{5, 5}, {40, 5}, {5, 40}, {40, 40}};
    for (auto c : copies) screen.Paste(mark, c.x, c.y);
    PictureTemplate tpl(mark);
    const PicturePoint expected[] = {{5, 5}, {5, 40}, {40, 5}, {40, 40}};
    for (int dir = 0; dir < 4; ++dir) {
        PicturePoint p;
        ASSERT_TRUE(FindPicture(screen, tpl, Whole(screen, 0, 1.0, dir), &p));
        EXPECT_EQ(p.x, expected[dir].x) << dir;
        EXPECT_EQ(p.y, expected[dir].y) << dir;
    }
    // Unknown directions search as 0.
    PicturePoint p;
    ASSERT_TRUE(FindPicture(screen, tpl, Whole(screen, 0, 1.0, 77), &p));
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(FindPictureAll(screen, tpl, Whole(screen), 100).size(), 4u);
}

TEST(PictureSearch, TheWholePictureMustLieInsideTheRectangle)
{
    PixelImage screen = NoiseImage(80, 80, 11);
    PictureTemplate tpl(screen.Crop(30, 30, 10, 10));
    struct Case { PixelRect area; bool found; } cases[] = {
        {{30, 30, 39, 39}, true},     // exactly the picture, corners inclusive
        {{30, 30, 38, 39}, false},    // one column short
        {{31, 30, 60, 60}, false},
        {{-100, -100, 500, 500}, true},  // clipped to the image
        {{50, 50, 20, 20}, false},    // inverted
        {{100, 100, 200, 200}, false},  // outside
    };
    for (const auto& c : cases) {
        PictureQuery q = Whole(screen);
        q.area = c.area;
        PicturePoint p;
        EXPECT_EQ(FindPicture(screen, tpl, q, &p), c.found) << c.area.left << "," << c.area.right;
    }
}

TEST(PictureSearch, AgreesWithThePlainDefinitionOnSeededCases)
{
    // Few colours make many near matches: the places where skipping positions
    // early could go wrong.
    TestRng rng(20261217);
    for (int round = 0; round < 120; ++round) {
        int colours = 2 + rng.Range(4);
        PixelImage screen = NoiseImage(40 + rng.Range(30), 30 + rng.Range(30), rng.Next(), colours);
        if (round % 4 == 3) {
            // A smooth, photo-like picture: no main colour, only a narrow range.
            for (int y = 0; y < screen.height; ++y)
                for (int x = 0; x < screen.width; ++x)
                    screen.Set(x, y, Rgb(x * 3 + rng.Range(6), y * 3 + rng.Range(6), 90 + rng.Range(6)));
        }
        if (round % 3 == 0) screen.FillRect(rng.Range(20), rng.Range(20), 20, 15, screen.At(0, 0));
        int tw = 2 + rng.Range(8), th = 2 + rng.Range(8);
        PixelImage t = screen.Crop(rng.Range(screen.width - tw), rng.Range(screen.height - th), tw, th);
        for (int k = rng.Range(4); k > 0; --k) t.Set(rng.Range(tw), rng.Range(th), rng.Next() & 0xFFFFFF);
        PictureQuery q = Whole(screen, (rng.Range(3) == 0) ? 0x101010 * rng.Range(4) : 0,
                               round % 2 ? 1.0 : 0.5 + rng.Range(50) / 100.0, rng.Range(4));
        q.area = {rng.Range(5), rng.Range(5), screen.width - 1 - rng.Range(5), screen.height - 1 - rng.Range(5)};
        std::vector<PicturePoint> want = Reference(screen, t, q);
        std::vector<PicturePoint> got = FindPictureAll(screen, PictureTemplate(t), q, 100000);
        auto key = [](const PicturePoint& p) { return (long long)p.y * 100000 + p.x; };
        std::vector<long long> a, b;
        for (auto& p : want) a.push_back(key(p));
        for (auto& p : got) b.push_back(key(p));
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b) << "round " << round << " sim " << q.similarity << " tol " << q.tolerance;
    }
}

TEST(PictureList, FirstPictureOfTheListThatIsFoundWins)
{
    std::wstring dir = TestFolder(L"imagematch_list");
    PixelImage screen = NoiseImage(120, 90, 21);
    ASSERT_TRUE(SaveBmpFile(dir + L"a.bmp", screen.Crop(80, 60, 8, 8), 24));
    ASSERT_TRUE(SaveBmpFile(dir + L"b.bmp", screen.Crop(10, 10, 8, 8), 32));
    ASSERT_TRUE(SaveBmpFile(dir + L"absent.bmp", NoiseImage(8, 8, 999), 24));
    ImagePixelSource source(screen);
    const SearchRect whole{0, 0, 119, 89};
    struct Case { const wchar_t* list; long index; int x, y; } cases[] = {
        {L"a.bmp|b.bmp", 0, 80, 60},
        {L"b.bmp|a.bmp", 0, 10, 10},
        {L"absent.bmp | a.bmp", 1, 80, 60},          // blanks around the bar
        {L"missing.bmp|absent.bmp|b.bmp", 2, 10, 10},  // unreadable entries keep their index
        {L"absent.bmp", -1, 0, 0},
        {L"", -1, 0, 0},
        {L"|||", -1, 0, 0},
    };
    for (const auto& c : cases) {
        PicturePoint p{0, 0};
        long index = FindPicRequest(source, whole, c.list, L"000000", 1.0, 0, dir, &p);
        EXPECT_EQ(index, c.index) << c.list;
        if (c.index >= 0) {
            EXPECT_EQ(p.x, c.x) << c.list;
            EXPECT_EQ(p.y, c.y) << c.list;
        }
    }
    // Absolute names ignore the folder.
    PicturePoint p;
    EXPECT_EQ(FindPicRequest(source, whole, dir + L"a.bmp", L"000000", 1.0, 0, L"C:\\nowhere", &p), 0);
}

TEST(PictureList, FindPicExListsEveryMatchAsIndexXY)
{
    std::wstring dir = TestFolder(L"imagematch_listex");
    PixelImage screen(50, 40, 0);
    PixelImage mark = NoiseImage(4, 4, 8);
    screen.Paste(mark, 2, 3);
    screen.Paste(mark, 30, 3);
    screen.Paste(mark, 7, 30);
    ASSERT_TRUE(SaveBmpFile(dir + L"m.bmp", mark));
    ASSERT_TRUE(SaveBmpFile(dir + L"n.bmp", NoiseImage(4, 4, 77)));
    ImagePixelSource source(screen);
    EXPECT_EQ(FindPicExRequest(source, {0, 0, 49, 39}, L"n.bmp|m.bmp", L"000000", 1.0, 0, dir),
              L"1,2,3|1,30,3|1,7,30");
    EXPECT_EQ(FindPicExRequest(source, {0, 0, 49, 39}, L"n.bmp", L"000000", 1.0, 0, dir), L"");
}

TEST(PictureList, ChangedFilesAreReloaded)
{
    std::wstring dir = TestFolder(L"imagematch_reload");
    PixelImage screen = NoiseImage(60, 60, 4);
    ImagePixelSource source(screen);
    ASSERT_TRUE(SaveBmpFile(dir + L"p.bmp", screen.Crop(5, 6, 6, 6)));
    PicturePoint p;
    ASSERT_EQ(FindPicRequest(source, {0, 0, 59, 59}, L"p.bmp", L"000000", 1.0, 0, dir, &p), 0);
    EXPECT_EQ(p.x, 5);
    Sleep(20);
    ASSERT_TRUE(SaveBmpFile(dir + L"p.bmp", screen.Crop(40, 41, 7, 7)));
    ASSERT_EQ(FindPicRequest(source, {0, 0, 59, 59}, L"p.bmp", L"000000", 1.0, 0, dir, &p), 0);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, 41);
}

TEST(PictureList, RelativeNamesResolveAgainstTheFolderOrTheCurrentFolder)
{
    wchar_t cwd[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, cwd);
    EXPECT_EQ(ResolvePath(L"findpic\\x_1.bmp", L""), std::wstring(cwd) + L"\\findpic\\x_1.bmp");
    EXPECT_EQ(ResolvePath(L"./findpic/x_1.bmp", L"C:\\pics"), L"C:\\pics\\./findpic/x_1.bmp");
    EXPECT_EQ(ResolvePath(L"x.bmp", L"C:\\pics\\"), L"C:\\pics\\x.bmp");
    EXPECT_EQ(ResolvePath(L"D:\\a\\x.bmp", L"C:\\pics"), L"D:\\a\\x.bmp");
    EXPECT_EQ(ResolvePath(L"\\\\server\\x.bmp", L"C:\\pics"), L"\\\\server\\x.bmp");
    EXPECT_EQ(SplitPictureList(L" a.bmp |b.bmp|| c.bmp | "),
              (std::vector<std::wstring>{L"a.bmp", L"b.bmp", L"", L"c.bmp"}));
}
