# Reads a window picture in the X server's own format (xwd), as the
# end-to-end checks take them, and gives its pixels as (red, green, blue).
import struct


class Shot:
    def __init__(self, path):
        data = open(path, 'rb').read()
        h = struct.unpack('>25I', data[:100])
        header_size, self.width, self.height = h[0], h[4], h[5]
        byte_order, bpp, self._bytes_per_line = h[7], h[11], h[12]
        self._masks, ncolors = h[14:17], h[19]
        self._start = header_size + 12 * ncolors
        self._size = bpp // 8
        self._order = 'little' if byte_order == 0 else 'big'
        self._shifts = [(m & -m).bit_length() - 1 for m in self._masks]
        self._data = data

    def _rgb(self, v):
        return tuple((v & m) >> s for m, s in zip(self._masks, self._shifts))

    def pixel(self, x, y):
        at = self._start + y * self._bytes_per_line + x * self._size
        return self._rgb(int.from_bytes(self._data[at:at + self._size], self._order))

    def pixels(self):
        size = self._size
        for y in range(self.height):
            at = self._start + y * self._bytes_per_line
            row = self._data[at:at + self.width * size]
            for x in range(0, len(row), size):
                yield self._rgb(int.from_bytes(row[x:x + size], self._order))
