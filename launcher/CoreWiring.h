#pragma once
// Connects the core services to what they read from the layers above them: language strings and
// scene music from the tables, resource icons for the constants, the registry fields of the core
// managers, and the in-process restart for the table loader. Runs once, before the first set-up.
namespace kt {

void wireCoreServices();

} // namespace kt
