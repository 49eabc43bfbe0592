#pragma once
// Turns a plain body function into a table entry: reference parameters are
// managed states handed in by type, the others are read from the arguments in
// order. Braced initialisation keeps the reads left to right.

#include "app/command_table.h"

#include <tuple>
#include <type_traits>

template <class P>
decltype(auto) fetch_param(ManagedStates& states, ArgCursor& args) {
  if constexpr (std::is_lvalue_reference_v<P>)
    return state_of<std::remove_cvref_t<P>>(states);
  else
    return args.next<P>();
}

template <auto Fn, class... P>
asio::awaitable<Reply> call_async(ManagedStates& states, ArgCursor args, std::tuple<P...>*) {
  std::tuple<P...> values{fetch_param<P>(states, args)...};
  if (args.error()) co_return Reply::fail(*args.error());
  co_return co_await std::apply(Fn, std::move(values));
}

template <auto Fn, class... P>
Reply call_sync(ManagedStates& states, ArgCursor& args, std::tuple<P...>*) {
  std::tuple<P...> values{fetch_param<P>(states, args)...};
  if (args.error()) return Reply::fail(*args.error());
  return std::apply(Fn, std::move(values));
}

template <class F>
struct Signature;
template <class R, class... P>
struct Signature<R (*)(P...)> {
  using Params = std::tuple<P...>;
  static constexpr bool is_sync = std::is_same_v<R, Reply>;
};

template <auto Fn>
constexpr CommandSpec command(std::string_view name, std::span<const std::string_view> keys) {
  using S = Signature<decltype(Fn)>;
  constexpr typename S::Params* tag = nullptr;
  if constexpr (S::is_sync)
    return {name, keys, [](ManagedStates& s, ArgCursor& a) { return call_sync<Fn>(s, a, tag); }, nullptr};
  else
    return {name, keys, nullptr, [](ManagedStates& s, ArgCursor a) { return call_async<Fn>(s, std::move(a), tag); }};
}
