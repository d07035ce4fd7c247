// Makes the system's window classes known in every program that includes this.
#pragma once

namespace platform {

bool RegisterSystemClasses();

inline const bool kSystemClassesRegistered = RegisterSystemClasses();

} // namespace platform
