/*
 * An interface for opening a page by its address, without reporting a result.
 */
#pragma once

#include <string_view>

namespace brakvel {

class StorePage {
public:
    virtual ~StorePage() = default;
    virtual void Open(std::string_view url) = 0;
};

}  // namespace brakvel
