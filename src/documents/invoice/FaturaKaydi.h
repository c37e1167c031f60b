#pragma once

namespace onm {

class FATURA;

// The save behind "Kaydet": posts the invoice on screen by its type (sales, purchase, sales
// return, purchase return) from the window's model, voids the postings of deleted lines, and
// answers whether it committed. Not yet built: it saves nothing and answers false, so the
// invoice stays marked as unsaved.
bool FATURAKAYDET(FATURA& fatura);

}  // namespace onm
