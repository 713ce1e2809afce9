"""The drawing every skin picture is made with: a canvas of RGBA pixels, the
shapes (rounded boxes, discs and rings, lines, polygons, soft shadows,
gradients), anti-aliased by supersampling, state strips, and the PNG, BMP,
GIF and icon writers. Standard library only, so no picture file lies in the
repository.

Shapes are predicates of a point (in_rounded, in_circle, ...); Canvas.fill
lays a colour over the pixels by the share of samples a predicate covers.
Colours are (r, g, b) or (r, g, b, a) with a in 0..255.
"""
import math
import os
import struct
import zlib

SAMPLES = 4  # per axis: 16 samples per pixel

# --- shapes: predicates of a point ------------------------------------------------------


def box_distance(x, y, left, top, right, bottom, radius):
    """Distance from the point to a rounded box (0 inside)."""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return max(0.0, math.hypot(x - cx, y - cy) - radius)


def in_rounded(left, top, right, bottom, radius=0):
    return lambda x, y: (left <= x <= right and top <= y <= bottom
                         and box_distance(x, y, left, top, right, bottom, radius) <= 0)


def in_circle(cx, cy, radius, thickness=None, keep=None):
    """A disc, or a ring of the thickness centred on the radius; keep(x, y)
    limits it (to an arc, say)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        hit = d <= radius if thickness is None else abs(d - radius) <= thickness / 2.0
        return hit and (keep is None or keep(x, y))
    return inside


def segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    k = 0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
    return math.hypot(x - (x0 + k * dx), y - (y0 + k * dy))


def in_segment(x0, y0, x1, y1, width):
    return lambda x, y: segment_distance(x, y, x0, y0, x1, y1) <= width / 2.0


def in_polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def shifted(shape, dx, dy=0):
    return lambda x, y: shape(x - dx, y - dy)


# --- colours --------------------------------------------------------------------------


def shade(rgb, k):
    """Lighter (k > 0) or darker (k < 0) by the fraction k."""
    if k >= 0:
        return tuple(c + (255 - c) * k for c in rgb)
    return tuple(c * (1 + k) for c in rgb)


# --- the canvas -----------------------------------------------------------------------


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        r, g, b, a = fill
        self.pixels = [[[float(r), float(g), float(b), a / 255.0] for _ in range(width)] for _ in range(height)]

    def set(self, x, y, colour):
        r, g, b, a = colour
        self.pixels[y][x] = [float(r), float(g), float(b), a / 255.0]

    def blend(self, x, y, colour, coverage=1.0):
        """Lays the colour over the pixel with the coverage (0..1)."""
        if coverage <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        a = min(coverage, 1.0) * (colour[3] / 255.0 if len(colour) > 3 else 1.0)
        p = self.pixels[y][x]
        out = a + p[3] * (1 - a)
        if out <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * p[3] * (1 - a)) / out
        p[3] = out

    def fill(self, inside, colour, bbox=None):
        """Covers the pixels of bbox (left, top, right, bottom; the whole
        canvas by default) by the share of samples inside the shape."""
        left, top, right, bottom = bbox if bbox else (0, 0, self.width, self.height)
        for y in range(max(0, int(math.floor(top))), min(self.height, int(math.floor(bottom)) + 1)):
            for x in range(max(0, int(math.floor(left))), min(self.width, int(math.floor(right)) + 1)):
                hits = sum(1 for j in range(SAMPLES) for i in range(SAMPLES)
                           if inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES))
                if hits:
                    self.blend(x, y, colour, hits / float(SAMPLES * SAMPLES))

    def box(self, left, top, right, bottom, colour, radius=0):
        self.fill(in_rounded(left, top, right, bottom, radius), colour, (left, top, right, bottom))

    def circle(self, cx, cy, radius, colour, thickness=None, keep=None):
        pad = radius + (thickness or 0)
        self.fill(in_circle(cx, cy, radius, thickness, keep), colour, (cx - pad, cy - pad, cx + pad, cy + pad))

    def line(self, x0, y0, x1, y1, width, colour):
        self.fill(in_segment(x0, y0, x1, y1, width), colour,
                  (min(x0, x1) - width, min(y0, y1) - width, max(x0, x1) + width, max(y0, y1) + width))

    def polygon(self, points, colour):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill(in_polygon(points), colour, (min(xs), min(ys), max(xs), max(ys)))

    def shadow(self, left, top, right, bottom, radius, spread, strength=0.35, colour=(0x33, 0x3D, 0x4A)):
        """A soft shadow fading over `spread` pixels around a rounded box."""
        for y in range(max(0, top - spread), min(self.height, bottom + spread)):
            for x in range(max(0, left - spread), min(self.width, right + spread)):
                d = box_distance(x + 0.5, y + 0.5, left, top, right, bottom, radius)
                if 0 < d < spread:
                    fade = 1 - d / spread
                    self.blend(x, y, colour, strength * fade * fade)

    def gradient(self, top, bottom, colour_top, colour_bottom):
        """Rows from top to bottom, going from one colour to the other."""
        for y in range(top, bottom):
            t = (y - top) / float(max(1, bottom - top - 1))
            colour = tuple(colour_top[i] + (colour_bottom[i] - colour_top[i]) * t for i in range(3))
            for x in range(self.width):
                self.blend(x, y, colour)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.blend(left + x, top + y, other.rgba(x, y))

    def rgba(self, x, y):
        r, g, b, a = self.pixels[y][x]
        return (int(round(r)), int(round(g)), int(round(b)), int(round(a * 255)))

    def png(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.rgba(x, y))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def bmp(canvas):
    """A 24-bit BMP file of the canvas laid over white (BMP keeps no alpha)."""
    stride = (canvas.width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for x in range(canvas.width):
            r, g, b, a = canvas.rgba(x, y)
            row.extend(int(round(c * a / 255.0 + 255 * (1 - a / 255.0))) for c in (b, g, r))
        rows.extend(row + bytes(stride - len(row)))
    header = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(rows), 0, 0, 14 + len(header)) + header + bytes(rows)


def lzw(indices, min_size):
    """GIF's LZW coding of colour indices, codes packed from the low bit."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits = bytearray(), [0, 0]  # bit buffer, bits in it

    def emit(code, width):
        bits[0] |= code << bits[1]
        bits[1] += width
        while bits[1] >= 8:
            out.append(bits[0] & 0xFF)
            bits[0] >>= 8
            bits[1] -= 8

    width, table, next_code = min_size + 1, {}, end + 1
    emit(clear, width)
    prefix = indices[0]
    for index in indices[1:]:
        if (prefix, index) in table:
            prefix = table[(prefix, index)]
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[(prefix, index)] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            width, table, next_code = min_size + 1, {}, end + 1
        prefix = index
    emit(prefix, width)
    emit(end, width)
    if bits[1]:
        out.append(bits[0] & 0xFF)
    return bytes(out)


def gif(canvas):
    """A GIF file of the canvas: pixels at least half opaque keep their colour,
    the others are the one transparent colour (GIF keeps no partial alpha)."""
    colours, lookup, indices = [], {}, []
    for y in range(canvas.height):
        for x in range(canvas.width):
            r, g, b, a = canvas.rgba(x, y)
            if a < 128:
                indices.append(0)
                continue
            if (r, g, b) not in lookup:
                lookup[(r, g, b)] = len(colours) + 1
                colours.append((r, g, b))
            indices.append(lookup[(r, g, b)])
    if len(colours) > 255:
        raise ValueError("a GIF picture holds at most 255 colours")
    size_bits = max(2, len(colours).bit_length())
    table = [(0, 0, 0)] + colours + [(0, 0, 0)] * ((1 << size_bits) - len(colours) - 1)
    data = lzw(indices, size_bits)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", canvas.width, canvas.height, 0x80 | (size_bits - 1), 0, 0)
            + b"".join(bytes(c) for c in table)
            + b"\x21\xF9\x04\x01\x00\x00\x00\x00"  # graphic control: colour 0 is transparent
            + b"\x2C" + struct.pack("<HHHHB", 0, 0, canvas.width, canvas.height, 0)
            + bytes([size_bits]) + blocks + b"\x00\x3B")


def strip(cell_width, height, states, draw):
    """Cells side by side, one per state (normal, hot, pushed, disabled), as
    the framework cuts state pictures; draw(canvas, left, state) paints one."""
    canvas = Canvas(cell_width * len(states), height)
    for index, state in enumerate(states):
        draw(canvas, index * cell_width, state)
    return canvas


def ico(images):
    """An icon file of square canvases as 32-bit DIB images (with AND masks)."""
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for canvas in images:
        n = canvas.width
        header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        xor = bytearray()
        for y in range(n - 1, -1, -1):
            for x in range(n):
                r, g, b, a = canvas.rgba(x, y)
                xor.extend((b, g, r, a))
        mask_row = ((n + 31) // 32) * 4
        blob = header + bytes(xor) + bytes(mask_row * n)
        entries += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + blobs


def write(path, data):
    """Writes the file only when its bytes change, so rebuilds stay quiet."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def save_pictures(folder, pictures):
    """pictures: {"imgs/name.png": function making its canvas}; a ".bmp"
    name is written as a BMP file, a ".gif" name as GIF, any other as PNG."""
    encoders = {".bmp": bmp, ".gif": gif}
    for name, make in sorted(pictures.items()):
        canvas = make()
        encode = encoders.get(os.path.splitext(name)[1], Canvas.png)
        write(os.path.join(folder, *name.split("/")), encode(canvas))
