#pragma once
// One visitor out of several lambdas, for std::visit over a variant:
//   std::visit(Overloaded{[](int) {...}, [](float) {...}}, value);

namespace morva {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace morva
