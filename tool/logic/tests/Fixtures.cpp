/*
 * Finds committed fixtures under the folder the build passes in as LOGIC_FIXTURE_DIR and reads one
 * whole into bytes, throwing std::runtime_error naming the path when it cannot be opened.
 */
#include "Fixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string FixturePath(const std::string& name) {
    std::string path = std::string(LOGIC_FIXTURE_DIR) + "/" + name;
#ifdef _WIN32
    // Wine shows the Unix root as drive Z:.
    if (path[0] == '/') {
        for (char& c : path)
            c = c == '/' ? '\\' : c;
        path = "Z:" + path;
    }
#endif
    return path;
}

std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream file(FixturePath(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("missing fixture " + FixturePath(name));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
