// A bounded formatter for the program's texts (the report and the captions),
// with the conversions and padding rules of the system's wsprintfA:
//   %d   signed decimal of an int
//   %lu  unsigned decimal, %lX upper-case hexadecimal, of a 32-bit unsigned
//        value (pass DWORD / unsigned int: 'l' names no wider type here)
//   %s   a zero-terminated string
//   %%   a percent sign
// A width pads with blanks on the left; a precision pads digits with zeros
// on the left. Portable, so the report is tested byte for byte off Windows.
#pragma once

#include <stdarg.h>
#include <stddef.h>

// Writes at most size - 1 characters and a terminating zero (size > 0);
// returns the number of characters written, without the zero.
size_t FormatText(char *out, size_t size, const char *format, ...);
size_t FormatTextV(char *out, size_t size, const char *format, va_list args);
