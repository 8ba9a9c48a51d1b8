// Preprocessor helpers for the reflection macros: token pasting, applying a macro to every
// argument of a list, and telling a parenthesised argument from a plain one.
#pragma once

#define QV_PP_CAT(a, b) QV_PP_CAT_(a, b)
#define QV_PP_CAT_(a, b) a##b

#define QV_PP_UNPAREN(...) __VA_ARGS__

// 1 when the argument is wrapped in parentheses, else 0.
#define QV_PP_IS_PAREN(x) QV_PP_IS_PAREN_CHECK_(QV_PP_IS_PAREN_PROBE_ x)
#define QV_PP_IS_PAREN_CHECK_(...) QV_PP_IS_PAREN_PICK_(__VA_ARGS__, 0, ~)
#define QV_PP_IS_PAREN_PICK_(x, n, ...) n
#define QV_PP_IS_PAREN_PROBE_(...) ~, 1,

// QV_PP_FOR_EACH(m, ctx, a, b, c) expands to m(ctx, a), m(ctx, b), m(ctx, c); up to 256 items.
#define QV_PP_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(QV_PP_EXPAND_(QV_PP_FOR_EACH_STEP_(macro, ctx, __VA_ARGS__)))
#define QV_PP_FOR_EACH_STEP_(macro, ctx, first, ...) \
    macro(ctx, first) __VA_OPT__(, QV_PP_FOR_EACH_AGAIN_ QV_PP_PARENS_(macro, ctx, __VA_ARGS__))
#define QV_PP_FOR_EACH_AGAIN_() QV_PP_FOR_EACH_STEP_
#define QV_PP_PARENS_ ()
#define QV_PP_EXPAND_(...) \
    QV_PP_EXPAND4_(QV_PP_EXPAND4_(QV_PP_EXPAND4_(QV_PP_EXPAND4_(__VA_ARGS__))))
#define QV_PP_EXPAND4_(...) \
    QV_PP_EXPAND3_(QV_PP_EXPAND3_(QV_PP_EXPAND3_(QV_PP_EXPAND3_(__VA_ARGS__))))
#define QV_PP_EXPAND3_(...) \
    QV_PP_EXPAND2_(QV_PP_EXPAND2_(QV_PP_EXPAND2_(QV_PP_EXPAND2_(__VA_ARGS__))))
#define QV_PP_EXPAND2_(...) \
    QV_PP_EXPAND1_(QV_PP_EXPAND1_(QV_PP_EXPAND1_(QV_PP_EXPAND1_(__VA_ARGS__))))
#define QV_PP_EXPAND1_(...) __VA_ARGS__
