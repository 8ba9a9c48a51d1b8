// Fixture of the core-service tests: a fresh engine world, and every process-wide game state
// (singletons, event table, diagnostics list) reset before and after each test.
#pragma once

#include "core/services/SingletonRegistry.h"
#include "support/EngineTest.h"

class ServicesTest : public testing_support::EngineTest {
protected:
    ServicesTest() { SingletonRegistry::ResetAll(); }
    ~ServicesTest() override { SingletonRegistry::ResetAll(); }
};
