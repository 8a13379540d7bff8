# Lays four screenshots out as one picture, two by two, each at 481 x 271 with a dark 4-pixel
# seam, as in docs/screens/: before and after (left, right), headless and in a window (top,
# bottom). Plain Python (zlib only), so it runs wherever the game builds.
#   tools/screen_grid.py OUT.png TOP_LEFT TOP_RIGHT BOTTOM_LEFT BOTTOM_RIGHT
# A cell may be "grey" (a step the earlier walkthrough did not have) or GRID.png@N, the N-th
# cell (0 to 3, reading order) of an earlier grid, so the "before" half can be kept as it was.
import struct, sys, zlib

CELL_W, CELL_H, SEAM = 481, 271, 4
SEAM_RGB = (0x3a, 0x2e, 0x3a)


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, idat, w = 8, [], 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, color, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or color not in (2, 6) or interlace:
                sys.exit(f'{path}: only 8-bit RGB or RGBA, not interlaced')
            bpp = 3 if color == 2 else 4
        elif kind == b'IDAT':
            idat.append(body)
        pos += 12 + n
    raw = zlib.decompress(b''.join(idat))
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif f == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif f == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    # Drop alpha: the screenshots are opaque.
    if bpp == 4:
        rows = [bytearray(b for i, b in enumerate(r) if i % 4 != 3) for r in rows]
    return w, h, rows


def shrink(w, h, rows, out_w, out_h):
    """Averages each output pixel's block of the source."""
    xs = [(ox * w // out_w, max(ox * w // out_w + 1, (ox + 1) * w // out_w)) for ox in range(out_w)]
    out = []
    for oy in range(out_h):
        y0, y1 = oy * h // out_h, max(oy * h // out_h + 1, (oy + 1) * h // out_h)
        band = rows[y0:y1]
        line = bytearray(out_w * 3)
        for ox, (x0, x1) in enumerate(xs):
            for ch in range(3):
                total = 0
                for r in band:
                    total += sum(r[x * 3 + ch] for x in range(x0, x1))
                line[ox * 3 + ch] = total // ((x1 - x0) * len(band))
        out.append(line)
    return out


def cell(source):
    if source == 'grey':
        return [bytearray((0xc8, 0xc8, 0xc8) * CELL_W) for _ in range(CELL_H)]
    if '@' in source:
        path, k = source.rsplit('@', 1)
        w, h, rows = read_png(path)
        if (w, h) != (2 * CELL_W + SEAM, 2 * CELL_H + SEAM):
            sys.exit(f'{path}: not a grid of this size ({w} x {h})')
        cx, cy = int(k) % 2, int(k) // 2
        x0, y0 = cx * (CELL_W + SEAM), cy * (CELL_H + SEAM)
        return [r[x0 * 3:(x0 + CELL_W) * 3] for r in rows[y0:y0 + CELL_H]]
    return shrink(*read_png(source), CELL_W, CELL_H)


def write_png(path, w, h, rows):
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    open(path, 'wb').write(png)


def main():
    if len(sys.argv) != 6:
        sys.exit('usage: screen_grid.py OUT.png TOP_LEFT TOP_RIGHT BOTTOM_LEFT BOTTOM_RIGHT')
    cells = [cell(s) for s in sys.argv[2:]]
    w, h = 2 * CELL_W + SEAM, 2 * CELL_H + SEAM
    seam_row = bytearray(SEAM_RGB * w)
    seam = bytearray(SEAM_RGB * SEAM)
    rows = []
    for top in (0, 2):
        if top:
            rows += [bytearray(seam_row) for _ in range(SEAM)]
        for y in range(CELL_H):
            rows.append(cells[top][y] + seam + cells[top + 1][y])
    write_png(sys.argv[1], w, h, rows)


main()
