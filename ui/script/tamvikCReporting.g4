// The if and return rules as the language first had them, in two
// alternatives each, and the function body that names returns apart. A
// script with a syntax error is parsed again with tamvikC.g4 and these rules
// in place of its own, so that its messages (the no-viable-alternative spans
// that start at an 'if' in particular) stay those that technicians and
// recorded outputs know. generate-grammar.mjs builds that reporting parser;
// these rules parse nothing else.

ifStatement
    : 'if' '(' ifExpressionWOE ')' thenStatementWOE                              # IF_STATEMENT_WITHOUT_ELSE
    | 'if' '(' ifExpressionWE ')' thenStatementWE 'else' elseStatement           # IF_STATEMENT_WITH_ELSE
    ;

ifExpressionWOE
    : expression1    # IF_EXPRESSION_WITHOUT_ELSE
    ;

thenStatementWOE
    : statement    # THEN_STATEMENT_WITHOUT_ELSE
    ;

ifExpressionWE
    : expression1    # IF_EXPRESSION_WITH_ELSE
    ;

thenStatementWE
    : statement    # THEN_STATEMENT_WITH_ELSE
    ;

elseStatement
    : statement    # ELSE_STATEMENT
    ;

funcBlockStatement
    : '{' (declStatement | statement | returnStatement)* '}'
    ;

returnStatement
    : 'return' expression1 ';'    # RETURN_WITH_VALUE
    | 'return' ';'                # RETURN_VOID
    ;
