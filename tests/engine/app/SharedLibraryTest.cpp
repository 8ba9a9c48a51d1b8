// Libraries opened at run time: functions bind from a library that loads, every failure leaves
// the function null with the loader's reason, and the library's symbols stay out of the global
// scope that later library loads search.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/app/SharedLibrary.h"

namespace {

using engine::SharedLibrary;

using Strlen = size_t(const char*);

size_t NoLength(const char*) {
    return 0;
}

TEST(SharedLibraryTest, BindsTheFunctionsOfALoadedLibrary) {
    SharedLibrary library("libc.so.6");
    ASSERT_TRUE(library.loaded()) << library.error();
    Strlen* length = nullptr;
    ASSERT_TRUE(library.Bind(length, "strlen"));
    EXPECT_EQ(length("seven c"), 7u);
    EXPECT_EQ(library.error(), "");
}

TEST(SharedLibraryTest, EveryFailureLeavesTheFunctionNullWithAReason) {
    struct Case {
        const char* soname;
        const char* function;
    };
    for (const Case& c : {Case{"libquorvadel-absent.so.0", "strlen"},
                          Case{"libc.so.6", "quorvadel_absent_function"}}) {
        SCOPED_TRACE(c.soname);
        SharedLibrary library(c.soname);
        Strlen* length = &NoLength;
        EXPECT_FALSE(library.Bind(length, c.function));
        EXPECT_EQ(length, nullptr);
        EXPECT_NE(library.error(), "");
    }
}

// The test program does not link libcurl; opening it must not make its symbols global.
TEST(SharedLibraryTest, ALoadedLibraryStaysOutOfTheGlobalScope) {
    ASSERT_EQ(dlsym(RTLD_DEFAULT, "curl_easy_init"), nullptr);
    SharedLibrary library("libcurl.so.4");
    ASSERT_TRUE(library.loaded()) << library.error();
    void (*init)() = nullptr;
    EXPECT_TRUE(library.Bind(init, "curl_easy_init"));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "curl_easy_init"), nullptr);
}

}  // namespace
