// The MD5 message digest (RFC 1321) of a text, as 32 lower-case hexadecimal digits. Each
// character is one byte of the message: texts of codes below 256 digest as their ISO 8859-1
// bytes. A 16-bit code of 256 or more spills its high byte into the next byte of the same
// message word. Not for protecting anything.
#pragma once
#include <cstdint>
#include <string>

std::string md5(const std::string& text);

uint32_t MD5_F(uint32_t x, uint32_t y, uint32_t z);
uint32_t MD5_G(uint32_t x, uint32_t y, uint32_t z);
uint32_t MD5_H(uint32_t x, uint32_t y, uint32_t z);
uint32_t MD5_I(uint32_t x, uint32_t y, uint32_t z);
uint32_t MD5_FF(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
uint32_t MD5_GG(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
uint32_t MD5_HH(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
uint32_t MD5_II(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
uint32_t RotateLeft(uint32_t x, int n);   // n from 1 to 31
std::string WordToHex(uint32_t word);     // least significant byte first
