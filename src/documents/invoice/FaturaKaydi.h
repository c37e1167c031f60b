#pragma once

namespace onm {

class FATURA;

// The save behind "Kaydet": checks type, number and account, posts the invoice on screen by
// its type (sales, purchase, sales return, purchase return) from the window's model in one
// transaction, shows the saved record numbers, hands a sale on instalments to the instalment
// window, and answers whether it committed. A refusal or an error leaves the window unsaved.
bool FATURAKAYDET(FATURA& fatura);

// The delete button: voids the invoice on screen (its number and type) after the question,
// then empties the window for a new invoice.
void FATURASIL(FATURA& fatura);

// The commission grid and its total from the lines and the salesman.
void komisyonuGoster(FATURA& fatura);

}  // namespace onm
