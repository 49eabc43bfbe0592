#pragma once
// Turns a plain body function into a table entry: reference parameters are
// managed states handed in by type, the others are read from the arguments in
// order. Braced initialisation keeps the reads left to right. A body that
// answers a Reply at once does blocking work (a file, the system's device
// list): it runs on the blocking pool, so that no call waits on it.

#include "app/command_table.h"
#include "core/blocking.h"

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
asio::awaitable<Reply> call_blocking(ManagedStates& states, ArgCursor args, std::tuple<P...>*) {
  std::tuple<P...> values{fetch_param<P>(states, args)...};
  if (args.error()) co_return Reply::fail(*args.error());
  auto body = [values = std::move(values)]() mutable { return std::apply(Fn, std::move(values)); };
  co_return co_await blocking(std::move(body));
}

template <class F>
struct Signature;
template <class R, class... P>
struct Signature<R (*)(P...)> {
  using Params = std::tuple<P...>;
  static constexpr bool is_blocking = std::is_same_v<R, Reply>;
};

// Marks a command whose end closing the window waits for.
constexpr CommandSpec awaited_at_close(CommandSpec spec) {
  spec.awaited_at_close = true;
  return spec;
}

template <auto Fn>
constexpr CommandSpec command(std::string_view name, std::span<const std::string_view> keys) {
  using S = Signature<decltype(Fn)>;
  constexpr typename S::Params* tag = nullptr;
  if constexpr (S::is_blocking)
    return {name, keys, [](ManagedStates& s, ArgCursor a) { return call_blocking<Fn>(s, std::move(a), tag); }};
  else
    return {name, keys, [](ManagedStates& s, ArgCursor a) { return call_async<Fn>(s, std::move(a), tag); }};
}
