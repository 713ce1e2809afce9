// The computed shadow: the window's outline, taken row by row from its region,
// shrunk (eroded) by the blur width less the shadow's size, then a round
// blur kernel stamped along each row's left and right edges and the inside
// filled solid; the part under the window itself stays transparent.
#include <math.h>

#include <vector>

#include "shadow.h"

namespace KiteLib {

namespace {

// A run of pixels [start, end); start >= end is empty.
struct Span {
    int start;
    int end;
};

int Max3(int a, int b, int c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }
int Min3(int a, int b, int c) { return a < b ? (a < c ? a : c) : (b < c ? b : c); }

class ShadowPicture {
public:
    ShadowPicture(DWORD* pixels, int width, int height, const TShadowShape& shape)
        : m_pixels(pixels),
          m_W(width),
          m_H(height),
          m_s(shape.size),
          m_shape(shape),
          m_W2(width + 2 * shape.size),
          m_H2(height + 2 * shape.size)
    {
    }

    void Make(HRGN region);

private:
    DWORD& Pixel(int x, int i) { return m_pixels[static_cast<size_t>(m_H2 - 1 - i) * m_W2 + x]; }
    bool Inside(int x, int i) const { return x >= 0 && x < m_W2 && i >= 0 && i < m_H2; }
    void ScanRegion(HRGN region);
    void Erode(int times);
    const Span& RowSpan(int i) const { return m_anchors[i + 1 + (m_s < 0 ? -m_s : 0)]; }
    void BuildKernel();
    void Stamp(int x, int y);
    void BlurEdges();
    void FillCore();
    void FillRow(int i, int from, int to, DWORD value);

    DWORD* m_pixels;
    const int m_W;
    const int m_H;
    const int m_s;
    const TShadowShape m_shape;
    const int m_W2;
    const int m_H2;
    int m_k;  // kernel radius
    std::vector<Span> m_anchors;  // outline rows in shadow coordinates
    std::vector<Span> m_parent;   // outline rows in window coordinates
    std::vector<DWORD> m_kernel;
};

void ShadowPicture::ScanRegion(HRGN region)
{
    const int N = m_H > m_H2 ? m_H : m_H2;
    const Span empty = {m_W, 0};
    m_anchors.assign(static_cast<size_t>(N) + 2, empty);
    m_parent.assign(static_cast<size_t>(m_H), empty);
    const int shift = m_s > 0 ? m_s : 0;
    for (int y = 0; y < m_H; y++) {
        int x0 = -1;
        for (int x = 0; x < m_W; x++) {
            if (region != NULL && ::PtInRegion(region, x, y)) {
                x0 = x;
                break;
            }
        }
        if (x0 < 0) continue;
        int x1 = x0;
        for (int x = m_W - 1; x >= x0; x--) {
            if (::PtInRegion(region, x, y)) {
                x1 = x;
                break;
            }
        }
        const Span anchor = {x0 + m_s, x1 + 1 + m_s};
        const Span parent = {x0, x1 + 1};
        m_anchors[static_cast<size_t>(y) + 1 + shift] = anchor;
        m_parent[static_cast<size_t>(y)] = parent;
    }
}

// Each pass shrinks the outline by one pixel on every side.
void ShadowPicture::Erode(int times)
{
    const size_t rows = m_anchors.size();
    const Span empty = {m_W, 0};
    std::vector<Span> next(rows, empty);
    for (int t = 0; t < times; t++) {
        for (size_t r = 1; r + 1 < rows; r++) {
            next[r].start = Max3(m_anchors[r - 1].start, m_anchors[r].start, m_anchors[r + 1].start) + 1;
            next[r].end = Min3(m_anchors[r - 1].end, m_anchors[r].end, m_anchors[r + 1].end) - 1;
        }
        next[0] = empty;
        next[rows - 1] = empty;
        m_anchors.swap(next);
    }
}

void ShadowPicture::BuildKernel()
{
    const int sharpness = m_shape.sharpness;
    const int darkness = m_shape.darkness;
    m_k = m_s > sharpness ? m_s : sharpness;
    const int c = m_s > sharpness ? m_s - sharpness : 0;
    const int side = 2 * m_k + 1;
    m_kernel.assign(static_cast<size_t>(side) * side, 0);
    for (int dy = -m_k; dy <= m_k; dy++) {
        for (int dx = -m_k; dx <= m_k; dx++) {
            const double d = sqrt(static_cast<double>(dy * dy + dx * dx));
            int alpha = 0;
            if (d < c) alpha = darkness;
            else if (d <= m_k) alpha = static_cast<int>((1 - (d - c) / (sharpness + 1)) * darkness);
            if (alpha <= 0) continue;
            m_kernel[static_cast<size_t>(dy + m_k) * side + (dx + m_k)] =
                (static_cast<DWORD>(alpha) << 24) | KiteShadowPreMultiply(m_shape.colour, static_cast<unsigned char>(alpha));
        }
    }
}

// The kernel centred on (x, y): every covered pixel keeps the larger value.
void ShadowPicture::Stamp(int x, int y)
{
    const int side = 2 * m_k + 1;
    for (int dy = -m_k; dy <= m_k; dy++) {
        for (int dx = -m_k; dx <= m_k; dx++) {
            if (!Inside(x + dx, y + dy)) continue;
            const DWORD cell = m_kernel[static_cast<size_t>(dy + m_k) * side + (dx + m_k)];
            DWORD& pixel = Pixel(x + dx, y + dy);
            if (cell > pixel) pixel = cell;
        }
    }
}

// Along each row only where its outline differs from its neighbours'.
void ShadowPicture::BlurEdges()
{
    for (int i = m_k; i < m_H2 - m_k; i++) {
        const Span& row = RowSpan(i);
        if (row.start >= row.end) continue;
        const Span& above = RowSpan(i - 1);
        const Span& below = RowSpan(i + 1);
        int leftEnd = (above.start > below.start ? above.start : below.start) + 1;
        if (leftEnd > row.end) leftEnd = row.end;
        int j = row.start;
        for (; j < leftEnd; j++) Stamp(j, i);
        const int rightStart = (above.end < below.end ? above.end : below.end) - 1;
        if (j < rightStart) j = rightStart;
        for (; j < row.end; j++) Stamp(j, i);
    }
}

void ShadowPicture::FillRow(int i, int from, int to, DWORD value)
{
    if (i < 0 || i >= m_H2) return;
    if (from < 0) from = 0;
    if (to > m_W2) to = m_W2;
    for (int x = from; x < to; x++) Pixel(x, i) = value;
}

// The inside is solid; the part under the window (moved by the offset) is
// left fully transparent.
void ShadowPicture::FillCore()
{
    const unsigned char darkness = static_cast<unsigned char>(m_shape.darkness);
    const DWORD centre = (static_cast<DWORD>(darkness) << 24) | KiteShadowPreMultiply(m_shape.colour, darkness);
    const int xo = m_shape.xOffset;
    const int yo = m_shape.yOffset;
    int first = m_s - yo > 0 ? m_s - yo : 0;
    if (first > m_k) first = m_k;
    int last = m_H + m_s - yo < m_H2 ? m_H + m_s - yo : m_H2;
    if (last < m_H2 - m_k) last = m_H2 - m_k;
    for (int i = first; i < last; i++) {
        const Span& row = RowSpan(i);
        const int r = i - m_s + yo;
        if (r < 0 || r >= m_H) {
            FillRow(i, row.start, row.end, centre);
            continue;
        }
        const int u = m_parent[static_cast<size_t>(r)].start + m_s - xo;
        const int v = m_parent[static_cast<size_t>(r)].end + m_s - xo;
        FillRow(i, row.start, u < row.end ? u : row.end, centre);
        FillRow(i, u > 0 ? u : 0, v < m_W2 ? v : m_W2, 0);
        FillRow(i, v > row.start ? v : row.start, row.end, centre);
    }
}

void ShadowPicture::Make(HRGN region)
{
    if (m_W <= 0 || m_H <= 0 || m_W2 <= 0 || m_H2 <= 0) return;
    ScanRegion(region);
    Erode(m_shape.sharpness - m_s);
    BuildKernel();
    BlurEdges();
    FillCore();
}

}  // namespace

DWORD KiteShadowPreMultiply(DWORD colour, unsigned char alpha)
{
    const DWORD r = ((colour >> 16) & 0xFF) * alpha / 255;
    const DWORD g = ((colour >> 8) & 0xFF) * alpha / 255;
    const DWORD b = (colour & 0xFF) * alpha / 255;
    return (r << 16) | (g << 8) | b;
}

void KiteComputeShadow(DWORD* pixels, int width, int height, HRGN region, const TShadowShape& shape)
{
    if (pixels == NULL) return;
    ShadowPicture picture(pixels, width, height, shape);
    picture.Make(region);
}

}  // namespace KiteLib
