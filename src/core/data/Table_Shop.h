// Table_Shop: one reward bubble of the navigation bar (the bubbles read type, parameter and
// number).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

// Fields left unset keep their zero defaults, so a freshly made row reads as type 0 with price 0.
class Table_Shop {
public:
    int32_t id = 0;
    int32_t name = 0;
    int32_t saleWz = 0;
    int32_t type = 0;
    // Empty by default; test the size before reading an element through Parameter().
    std::vector<int32_t> parameter;
    // A float, like price, while the other scalar fields are integers; converting it to int32_t
    // drops the fraction, so 2.5 becomes 2.
    float number = 0;
    int32_t moneyType = 0;
    int32_t moneyParameter = 0;
    float price = 0;
    int32_t saleWay = 0;
    int32_t saleParameter = 0;
    int32_t factorType = 0;
    int32_t factorNum = 0;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    int32_t Name() const { return name; }
    int32_t SaleWz() const { return saleWz; }
    int32_t Type() const { return type; }
    const std::vector<int32_t>& Parameter() const { return parameter; }
    float Number() const { return number; }
    int32_t MoneyType() const { return moneyType; }
    int32_t MoneyParameter() const { return moneyParameter; }
    float Price() const { return price; }
    int32_t SaleWay() const { return saleWay; }
    int32_t SaleParameter() const { return saleParameter; }
    int32_t FactorType() const { return factorType; }
    int32_t FactorNum() const { return factorNum; }
};
// A field reaches the serializer by being named here, so a new member has to be added to this list
// as well as to the class.
QV_SERIAL_CLASS(Table_Shop, "Table_Shop", id, name, saleWz, type, parameter, number, moneyType,
                moneyParameter, price, saleWay, saleParameter, factorType, factorNum);
