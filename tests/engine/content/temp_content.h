/*
 * Makes a randomly named folder under the system's temporary directory, lets a test write files
 * into it by relative path, and deletes the whole tree when the object goes out of scope.
 */
#pragma once
// A content root in a fresh temporary folder, filled file by file by a test.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tempest::engine::content_test {

class TempContent {
 public:
  TempContent() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("tempest_content_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_);
  }
  ~TempContent() {
    // Taking the error code keeps a failed removal from throwing out of the destructor, which
    // would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  void Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

}  // namespace tempest::engine::content_test
