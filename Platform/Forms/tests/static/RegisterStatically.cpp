// A program linked with the static platform library: once it has started the platform, it
// writes a class entry into a registry of its own (the folder given) and finds it again.
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/PlatformStart.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: RegisterStatically FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    // The registry makes the folders it lacks the user's alone: the folder above it is the
    // tests' to share.
    std::filesystem::create_directories(folder.parent_path());
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    zova::startPlatform();
    try {
        zova::writeClassEntry({"Zova.Static", "{5}", "/nowhere/static.so", "", "Apartment", 0});
    } catch (const std::exception& e) {
        std::cout << "not registered: " << e.what() << "\n";
        return 1;
    }
    auto found = zova::findClass("Zova.Static");
    std::cout << (found ? "registered " + found->progId + " from " +
                              zova::classRegistryFolder().string()
                        : std::string("not found"))
              << "\n";
    std::filesystem::remove_all(folder);
    return found ? 0 : 1;
}
