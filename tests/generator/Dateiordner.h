#pragma once
// A fresh folder of its own for each test of files the generator reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class Dateiordner : public ::testing::Test {
protected:
    std::filesystem::path ordner =
        std::filesystem::temp_directory_path() /
        ("generator_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(ordner); }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    // Writes the file and returns its path.
    std::string Datei(const std::string& name, const std::string& inhalt)
    {
        const std::filesystem::path p = ordner / name;
        std::ofstream(p, std::ios::binary) << inhalt;
        return p.string();
    }
};
