#pragma once

#include <string>
#include <vector>

// A pointer to each string's characters, then a null: the shape of main's argv and of exec's vectors.
// The pointers stay valid while the strings are neither resized nor destroyed.
std::vector<char*> nullTerminated(std::vector<std::string>& strings);
