/*
 * Program entry: parses the arguments after the program name, then returns the run's own exit
 * code, or 2 with a hint on stderr if parsing failed.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args, LONGSHOT_DEFAULT_CONTENT);
    if (!parsed.Ok()) {
        std::cerr << "longshot: " << parsed.error << "\n"
                  << "Try 'longshot --help'.\n";
        return 2;
    }
    return app::Run(parsed.options, std::cout, std::cerr);
}
