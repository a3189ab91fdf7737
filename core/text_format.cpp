/*
 * Formats text into a fixed buffer. FormatText gathers its arguments and hands them to
 * FormatTextV, which walks the format. FormatTextV copies plain characters and expands each
 * conversion through PutField into a Sink that drops whatever no longer fits.
 */
#include "core/text_format.h"

namespace {

// length counts the characters stored so far; size includes the slot for the terminating zero.
struct Sink {
  char *out;
  size_t size;
  size_t length;
};

void Put(Sink &sink, char c) {
  // One slot is always kept for the zero, so with size 8 at most 7 characters are stored; later
  // characters are dropped while the walk goes on.
  if (sink.length + 1 < sink.size) sink.out[sink.length++] = c;
}

void PutRepeated(Sink &sink, char c, size_t count) {
  for (size_t i = 0; i < count; ++i) Put(sink, c);
}

size_t StringLength(const char *s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}

// One converted field: optional sign, zeros up to the precision, digits,
// all right-aligned in the width with blanks.
void PutField(Sink &sink, const char *sign, const char *digits, size_t digitCount,
              size_t width, size_t precision) {
  // For %5.3d of -7: one digit, two zeros and a one-character sign give a total of 4, so one blank
  // leads, making " -007".
  size_t zeros = precision > digitCount ? precision - digitCount : 0;
  size_t signLength = StringLength(sign);
  size_t total = signLength + zeros + digitCount;
  PutRepeated(sink, ' ', width > total ? width - total : 0);
  for (size_t i = 0; i < signLength; ++i) Put(sink, sign[i]);
  PutRepeated(sink, '0', zeros);
  for (size_t i = 0; i < digitCount; ++i) Put(sink, digits[i]);
}

// Digits of value in base 10 or 16, most significant first; returns the
// number of digits (at least one).
const char kDigitChars[] = "0123456789ABCDEF";

size_t Digits(unsigned int value, unsigned int base, char (&digits)[16]) {
  char reversed[16];
  size_t n = 0;
  // A do-while, so that zero still yields the single digit "0"; 16 slots exceed the 10 decimal or
  // 8 hexadecimal digits of 32 bits.
  do {
    reversed[n++] = kDigitChars[value % base];
    value /= base;
  } while (value != 0);
  for (size_t i = 0; i < n; ++i) digits[i] = reversed[n - 1 - i];
  return n;
}

size_t ReadNumber(const char *&p) {
  size_t n = 0;
  while (*p >= '0' && *p <= '9') n = n * 10 + static_cast<size_t>(*p++ - '0');
  return n;
}

}  // namespace

size_t FormatTextV(char *out, size_t size, const char *format, va_list args) {
  Sink sink = {out, size, 0};
  for (const char *p = format; *p; ++p) {
    if (*p != '%') {
      Put(sink, *p);
      continue;
    }
    ++p;
    if (*p == '%') {
      Put(sink, '%');
      continue;
    }
    size_t width = ReadNumber(p);
    size_t precision = 0;
    if (*p == '.') {
      ++p;
      precision = ReadNumber(p);
    }
    // The length modifier is skipped, because every integer conversion reads an int-sized
    // argument.
    if (*p == 'l') ++p;
    char digits[16];
    switch (*p) {
      case 'd': {
        int value = va_arg(args, int);
        // Negating in unsigned arithmetic gives the magnitude even of the most negative int, whose
        // negation as an int would overflow.
        unsigned int magnitude =
            value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
        PutField(sink, value < 0 ? "-" : "", digits, Digits(magnitude, 10, digits), width,
                 precision);
        break;
      }
      case 'u':
        PutField(sink, "", digits, Digits(va_arg(args, unsigned int), 10, digits), width,
                 precision);
        break;
      case 'X':
        PutField(sink, "", digits, Digits(va_arg(args, unsigned int), 16, digits), width,
                 precision);
        break;
      case 's': {
        const char *s = va_arg(args, const char *);
        // Strings take a width but no precision, so they are padded and never cut short.
        PutField(sink, "", s, StringLength(s), width, 0);
        break;
      }
      // Output stops at this conversion, and what was written so far is terminated and returned.
      default:  // an unknown conversion, or the format ended after '%'
        out[sink.length] = '\0';
        return sink.length;
    }
  }
  out[sink.length] = '\0';
  return sink.length;
}

size_t FormatText(char *out, size_t size, const char *format, ...) {
  va_list args;
  va_start(args, format);
  size_t length = FormatTextV(out, size, format, args);
  va_end(args);
  return length;
}
