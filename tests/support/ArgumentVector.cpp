/*
 * Builds an argv-style array of pointers into strings, ending with a null pointer.
 */
#include "ArgumentVector.h"

std::vector<char*> nullTerminated(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    // The pointers stay valid only while those strings are unchanged.
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}
