// Writes the manual page at build time: the page's text with its SYNOPSIS and OPTIONS sections
// drawn from the program's declaration of its command line, the one that also answers --help.
// Usage: manual_page TEMPLATE OUTPUT (the template holds a marker line for each section)
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "workspace/command_line.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s TEMPLATE OUTPUT\n", argv[0]);
        return 2;
    }
    std::map<std::string, std::string> sections = {
        {".\\\" synopsis from the command line's declaration", pindrel::manual_synopsis()},
        {".\\\" options from the command line's declaration", pindrel::manual_options()},
    };
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "%s: unable to read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::ostringstream page;
    std::string line;
    while (std::getline(in, line)) {
        const auto section = sections.find(line);
        if (section == sections.end()) {
            page << line << '\n';
            continue;
        }
        page << section->second;
        sections.erase(section);
    }
    // A marker lost from the template would leave its section out unseen.
    if (!sections.empty()) {
        std::fprintf(stderr, "%s: %s has no line \"%s\"\n", argv[0], argv[1],
                     sections.begin()->first.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: unable to write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
