// The schematic's pixels, decoded at build time, in the program's read-only
// data: shown without decoding, paged in only as it is drawn.
#include "RawSchematic.h"

asm(".section .rodata\n"
    ".balign 64\n"
    ".global raw_schematic_rgb32\n"
    "raw_schematic_rgb32:\n"
    ".incbin \"" RAW_SCHEMATIC_FILE "\"\n"
    ".previous\n");
