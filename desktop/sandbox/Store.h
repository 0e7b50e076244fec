#pragma once

#include "desktop/Host.h"

namespace desktop::sandbox {

/// Sells the packs of chips and gems for no money. docs/host.md explains the order in which it reports a purchase.
class Store {
public:
    struct Product;

    explicit Store(Host& host);

private:
    void buy(std::string_view productId);
    void confirm(const Product& product);
    void finish(const Product* paid);
    void recordPayment(const Product& product);

    Host& m_host;
    bool m_isBuying = false;
};

} // namespace desktop::sandbox
