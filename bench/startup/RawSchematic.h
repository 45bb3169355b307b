#pragma once

// 590 x 320 pixels of QImage::Format_RGB32, row after row.
extern "C" const unsigned char raw_schematic_rgb32[];
constexpr int RawSchematicWidth = 590;
constexpr int RawSchematicHeight = 320;
