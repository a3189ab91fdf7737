// Whether a dropped file's bytes hold a whole bitmap. The system's loader
// may accept a file cut short, or one whose header promises more pixels or
// colours than the file holds, and show whatever memory follows; the panel
// loads only files whose header, colour table, bit masks and pixel rows fit
// inside them.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The file header and the start of the info header, as many bytes as the
// file has of them.
enum { BITMAP_HEADER_BYTES = 14 + 40 };

bool IsWholeBitmapFile(const unsigned char *header, size_t headerBytes, uint64_t fileSize);
