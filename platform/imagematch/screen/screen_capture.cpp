#include "screen_capture.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "dib.h"
#include "scoped.h"

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

namespace {

// How frames are kept and shared.
//
// A capture copies the screen DC into a DIB section (straight into memory the
// process can read; a compatible bitmap read out with GetDIBits costs a second
// copy) and from there, without the unused top byte, into the frame's image.
// Both the DIB section and the image are kept with their frame and reused by
// the next capture of that size, so no capture pays for fresh memory. At most
// kKeptFrames frames are kept (the lesson thread's few search sizes, and the
// odd capture of another thread meanwhile); captures beyond that while all
// are held get a frame of their own, dropped afterwards.
//
// One capture may serve several searches: a frame serves another request
// only when
//   - the same thread captured it (a thread's searches run in its order, and
//     another thread knows nothing of what this one just did),
//   - its capture ended at most kFrameLifeMs ago (the searches of one step,
//     made back to back; any wait for the screen to change polls far slower),
//   - nothing was done through the plug-in since but searching: every input
//     (keys, clicks, moves, text) and every other call forgets all frames
//     (ForgetScreenFrames), so a search after an input always sees the screen
//     as it is after it,
//   - and it holds the whole area asked.
constexpr size_t kKeptFrames = 3;
constexpr double kFrameLifeMs = 5.0;

double NowMs()
{
    static const double perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart / 1000.0;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart / perMs;
}

// A DIB section selected into a memory DC of its own.
class CaptureSurface {
public:
    CaptureSurface() = default;
    ~CaptureSurface() { Free(); }
    CaptureSurface(const CaptureSurface&) = delete;
    CaptureSurface& operator=(const CaptureSurface&) = delete;

    // A surface of w x h, made anew only when the size changes.
    bool Fit(HDC screen, int w, int h)
    {
        if (bits_ && w == width_ && h == height_) return true;
        Free();
        dc_ = CreateCompatibleDC(screen);
        if (!dc_) return false;
        BITMAPINFO bi = TopDownDibInfo(w, h);
        dib_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (!dib_ || !bits_) {
            Free();
            return false;
        }
        old_ = SelectObject(dc_, dib_);
        width_ = w;
        height_ = h;
        return true;
    }
    HDC Dc() const { return dc_; }
    const uint32_t* Bits() const { return (const uint32_t*)bits_; }

private:
    void Free()
    {
        if (dc_ && old_) SelectObject(dc_, old_);
        if (dib_) DeleteObject(dib_);
        if (dc_) DeleteDC(dc_);
        dc_ = nullptr;
        dib_ = nullptr;
        old_ = nullptr;
        bits_ = nullptr;
        width_ = height_ = 0;
    }

    HDC dc_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0, height_ = 0;
};

struct KeptFrame : ScreenFrame {
    CaptureSurface surface;
    // Set under the pool's lock once the pixels are in; `valid` false while
    // the frame is being written or after a failed capture.
    bool valid = false;
    DWORD thread = 0;
    double capturedAt = 0;
    unsigned generation = 0;
    double lastUsed = 0;
};

std::atomic<unsigned> g_generation{0};

class FramePool {
public:
    // A frame this thread may read again for `area`, or null.
    std::shared_ptr<const ScreenFrame> Recent(const PixelRect& area)
    {
        std::lock_guard<std::mutex> hold(lock_);
        const double now = NowMs();
        const DWORD thread = GetCurrentThreadId();
        const unsigned generation = g_generation.load();
        std::shared_ptr<KeptFrame> best;
        for (const auto& f : frames_) {
            if (!f->valid || f->thread != thread || f->generation != generation || now - f->capturedAt > kFrameLifeMs)
                continue;
            if (area.left < f->area.left || area.top < f->area.top || area.right > f->area.right ||
                area.bottom > f->area.bottom)
                continue;
            if (!best || f->capturedAt > best->capturedAt) best = f;
        }
        if (best) best->lastUsed = now;
        return best;
    }

    // A frame nobody holds to capture w x h into: one of that size if there
    // is one, else a new one while fewer than kKeptFrames are kept, else the
    // one used longest ago; a frame of its own when all are held.
    std::shared_ptr<KeptFrame> Take(int w, int h)
    {
        std::lock_guard<std::mutex> hold(lock_);
        std::shared_ptr<KeptFrame> pick, oldest;
        for (const auto& f : frames_) {
            if (f.use_count() != 1) continue;  // held by a request (the pool's lock guards new holders)
            if (f->image.width == w && f->image.height == h) {
                pick = f;
                break;
            }
            if (!oldest || f->lastUsed < oldest->lastUsed) oldest = f;
        }
        if (!pick && frames_.size() < kKeptFrames) {
            pick = std::make_shared<KeptFrame>();
            frames_.push_back(pick);
        }
        if (!pick) pick = oldest ? oldest : std::make_shared<KeptFrame>();
        pick->valid = false;
        pick->lastUsed = NowMs();
        return pick;
    }

    void Done(KeptFrame& f, const PixelRect& area, unsigned generation)
    {
        std::lock_guard<std::mutex> hold(lock_);
        f.area = area;
        f.thread = GetCurrentThreadId();
        f.capturedAt = NowMs();
        f.generation = generation;
        f.valid = true;
    }

private:
    std::mutex lock_;
    std::vector<std::shared_ptr<KeptFrame>> frames_;
};

FramePool& Pool()
{
    static FramePool pool;
    return pool;
}

// How a capture is copied (measured under Wine on Xvfb, 1280x1024):
// Wine's X11 driver reads the screen with one X request per BitBlt, into
// buffers its C library allocates for the request and frees after it. A
// buffer above its limit for reused memory (at most 512 KB for a 32-bit
// process) is fresh pages each time, paged in and zeroed: one BitBlt of the
// whole screen took about 12 ms, the same screen in bands of 380 KB about
// 4 ms. So the screen is copied in bands of at most kBandBytes, each masked
// into the frame while its pixels are still in the cache. The C library
// raises that limit only once it gives back a buffer bigger than the limit
// so far: the process's first capture copies one band of kPrimerBytes
// first, so that two bands' buffers fit the memory it keeps.
// (On Windows the bands cost a few more calls, no more copying.)
constexpr size_t kBandBytes = 320 * 1024;
constexpr size_t kPrimerBytes = 500 * 1024;

// Once per process: one copy of kPrimerBytes (into a surface of its own).
void PrimeCaptureBuffers(HDC screen)
{
    static std::once_flag primed;
    std::call_once(primed, [screen] {
        const int w = ScreenWidth() > 0 ? ScreenWidth() : 1;
        const int rows = (int)(kPrimerBytes / ((size_t)w * 4)) + 1;
        CaptureSurface scratch;
        if (rows <= ScreenHeight() && scratch.Fit(screen, w, rows)) {
            BitBlt(scratch.Dc(), 0, 0, w, rows, screen, 0, 0, SRCCOPY | CAPTUREBLT);
            GdiFlush();
        }
    });
}

bool CopyScreenInto(KeptFrame& f, const PixelRect& area)
{
    const int w = area.Width(), h = area.Height();
    ScopedGetDC screen(nullptr);
    if (!screen || !f.surface.Fit(screen, w, h)) return false;
    const int bandRows = std::max(1, (int)(kBandBytes / ((size_t)w * 4)));
    if (h > bandRows) PrimeCaptureBuffers(screen);
    if (f.image.width != w || f.image.height != h) f.image = PixelImage(w, h);
    for (int top = 0; top < h; top += bandRows) {
        const int rows = std::min(bandRows, h - top);
        if (!BitBlt(f.surface.Dc(), 0, top, w, rows, screen, area.left, area.top + top, SRCCOPY | CAPTUREBLT))
            return false;
        GdiFlush();
        const size_t from = (size_t)top * w, n = (size_t)rows * w;
        const uint32_t* in = f.surface.Bits() + from;
        uint32_t* out = f.image.pixels.data() + from;
        for (size_t i = 0; i < n; ++i) out[i] = in[i] & 0xFFFFFF;
    }
    return true;
}

}  // namespace

std::shared_ptr<const ScreenFrame> CaptureScreen(const PixelRect& area, FrameReuse reuse)
{
    if (area.Empty()) return nullptr;
    if (reuse == FrameReuse::Allowed)
        if (auto recent = Pool().Recent(area)) return recent;
    // Taken before the copy: input sent meanwhile makes this frame stale at once.
    const unsigned generation = g_generation.load();
    std::shared_ptr<KeptFrame> frame = Pool().Take(area.Width(), area.Height());
    if (!CopyScreenInto(*frame, area)) return nullptr;
    Pool().Done(*frame, area, generation);
    return frame;
}

void ForgetScreenFrames() { ++g_generation; }
