// Writes the man page of vorlantxcf-cli, built from its option table, to the
// file named by its argument.
#include <fstream>
#include <iostream>

#include "cmdline/args.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_manpage OUTPUT.1\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << vxcf::cli::manPage();
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": could not be written\n";
        return 1;
    }
    return 0;
}
