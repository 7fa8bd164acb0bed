#ifndef KELO_MODULE_PUBLIC_BASE64_H
#define KELO_MODULE_PUBLIC_BASE64_H

// Base64 with the standard alphabet, completed with "=", as the password
// store writes its texts. The encoder breaks its output into lines of 80
// characters (a carriage return and a line feed after every 20 groups); the
// decoder skips line breaks.

#ifdef __cplusplus
extern "C" {
#endif

// Encodes `length` bytes into `out`, which the caller provides zeroed and
// large enough (4 characters per started group of 3 bytes, plus 2 per full
// line). No terminating zero is written. Returns the number of characters
// written, line breaks included; -1 when `data` or `out` is null or `length`
// is 0.
int Encrypt_Base64(const void* data, int length, char* out);

// Decodes the first `length` characters of `text` into `out` and writes a
// zero byte behind the bytes. `out` needs 3 bytes per group of 4 characters
// plus the zero. Characters outside the alphabet count as 0; a last group cut
// short by `length` gives the bytes its characters hold. Returns the number
// of bytes decoded; -1 when `text` or `out` is null or `length` is 0.
int Decrypt_Base64(const char* text, char* out, int length);

#ifdef __cplusplus
}
#endif

#endif
