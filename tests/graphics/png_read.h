// Reads back the PNG files the graphics page writes (4-bit palette, one
// IDAT stream), for the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPng {
    int width = 0, height = 0, depth = 0, colourType = 0;
    std::vector<std::array<uint8_t, 3>> palette;
    std::vector<uint8_t> pixels;  // palette index per pixel
    std::string error;            // empty when the file decoded
};

DecodedPng DecodePng(const std::string& bytes);
