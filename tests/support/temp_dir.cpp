/*
 * Makes a randomly named folder on construction, reads and writes whole files in it byte for byte,
 * and deletes it with the object.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace test_support {

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    path_ = fs::temp_directory_path() / (prefix + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overloads report failure here instead of throwing out of the destructor, as
    // when a test has already removed the folder.
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace test_support
