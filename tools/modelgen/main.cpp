// modelgen: writes every unit kind's model template, animator controllers and materials, and the
// test scene built on soldier 1003's model.
//   modelgen <resources folder>
#include <exception>
#include <filesystem>
#include <iostream>

#include "MaterialBook.h"
#include "TestScene.h"
#include "UnitKinds.h"
#include "UnitWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: modelgen <resources folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path resources = argv[1];
        modelgen::MaterialBook book;
        for (const modelgen::UnitLook& look : modelgen::UnitKinds()) {
            modelgen::WriteUnit(look, book, resources);
        }
        book.Write(resources);
        modelgen::WriteTestScene(resources);
    } catch (const std::exception& e) {
        std::cerr << "modelgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
