#pragma once
// Writes small PNG fixtures for the renderer's tests, so each test shows the image it uses.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using Rgba = std::array<uint8_t, 4>;

// rows[0] is the image's top row.
bool WritePng(const std::string& path, const std::vector<std::vector<Rgba>>& rows);

// A width x height image of one colour.
bool WriteSolidPng(const std::string& path, int width, int height, const Rgba& color);
