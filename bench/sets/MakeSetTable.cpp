// make-set-table N: a realistic table of N crystals on standard output.
#include "RealisticSet.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make-set-table N\n";
        return 2;
    }
    std::cout << bench::RealisticTable(std::strtoull(argv[1], nullptr, 10));
    return 0;
}
