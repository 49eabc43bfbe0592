// Grammar of the device's script language. The order of rules and of the
// literals they first use fixes the token numbering: keep it.
grammar tamvikC;

program
    : (declStatement | statement)* EOF
    ;

declStatement
    : 'const' VARID '=' number ';'                                       # CONSTDEC_NUMBER
    | storage? class? type varDeclList ';'                               # VARDEC
    | storage? class? type VARID array ';'                               # VARDEC_ARRAY
    | storage? class? type VARID '=' number ';'                          # VARINIT_NUMBER
    | storage? class? type VARID '=' VARID ';'                           # VARINIT_CONST
    | storage? class? type VARID array '=' '{' paramList '}' ';'         # VARINIT_ARRAY
    | 'alias' VARID 'as' VARID array? ';'                                # VARDEC_ALIAS
    | 'alias' VARID 'as' VARID array? '.' (DECLITERAL | VARID) ';'       # VARDEC_ALIAS_BIT
    | 'slave' '(' paramList ')' '{' queryDecl+ '}'                       # SLAVEDEC
    | 'function' VARID '(' funcParamDeclList? ')' funcBlockStatement     # FUNCDEC
    ;

varDeclList
    : VARID                     # VARDECLIST_SINGLE
    | VARID ',' varDeclList     # VARDECLIST_MULT
    ;

number
    : (DECLITERAL | FLOATLITERAL | HEXLITERAL)        # NUMBER_EXPRESSION
    | '-' (DECLITERAL | FLOATLITERAL | HEXLITERAL)    # NEGATIVE_NUMBER_EXPRESSION
    ;

array
    : '[' DECLITERAL ']'                  # ARRAY_1D_LITERAL
    | '[' VARID ']'                       # ARRAY_1D_CONSTANT
    | '[' DECLITERAL ',' DECLITERAL ']'   # ARRAY_2D_LITERAL_LITERAL
    | '[' VARID ',' VARID ']'             # ARRAY_2D_CONSTANT_CONSTANT
    | '[' DECLITERAL ',' VARID ']'        # ARRAY_2D_LITERAL_CONSTANT
    | '[' VARID ',' DECLITERAL ']'        # ARRAY_2D_CONSTANT_LITERAL
    ;

storage
    : 'static'    # STORAGE
    ;

class
    : 'telemetry'    # CLASS_DEF
    | 'attribute'    # CLASS_DEF
    | 'shared'       # CLASS_DEF
    | 'calendar'     # CLASS_DEF
    ;

type
    : 'int'      # TYPE_DEF
    | 'uint'     # TYPE_DEF
    | 'long'     # TYPE_DEF
    | 'ulong'    # TYPE_DEF
    | 'float'    # TYPE_DEF
    ;

queryDecl
    : storage? class? type VARID '=' 'query' '(' paramList ')' ';'          # QUERYDEC
    | storage? class? type VARID array '=' 'query' '(' paramList ')' ';'    # QUERYDEC_ARRAY
    ;

constParam
    : '-'? (DECLITERAL | FLOATLITERAL | HEXLITERAL | VARID)
    | IPLITERAL
    | MACLITERAL
    ;

paramList
    : constParam ',' paramList
    | constParam
    ;

assignment
    : VARID '=' expression1                                                                           # ASSIGNMENT_VAR
    | VARID ('+' | '*' | '/' | '%' | '|' | '&' | '^' | '-') '=' expression1                           # ASSIGNMENT_COMPOUND_VAR
    | VARID '.' (DECLITERAL | VARID) '=' expression1                                                  # ASSIGNMENT_VARBIT
    | VARID '[' expression1 ']' '=' expression2                                                       # ASSIGNMENT_ARRAY
    | VARID '[' expression1 ']' ('+' | '*' | '/' | '%' | '|' | '&' | '^' | '-') '=' expression2       # ASSIGNMENT_COMPOUND_ARRAY
    | VARID '[' expression1 ',' expression2 ']' '=' expression3                                       # ASSIGNMENT_ARRAY2D
    | VARID '[' expression1 ',' expression2 ']' ('+' | '*' | '/' | '%' | '|' | '&' | '^' | '-') '=' expression3    # ASSIGNMENT_COMPOUND_ARRAY2D
    | VARID '[' expression1 ']' '.' (DECLITERAL | VARID) '=' expression2                              # ASSIGNMENT_ARRAYBIT
    | VARID '[' expression1 ',' expression2 ']' '.' (DECLITERAL | VARID) '=' expression3              # ASSIGNMENT_ARRAYBIT2D
    | increment                                                                                       # ASSIGNMENT_INCREMENT
    ;

expression1
    : expression    # EXPRESSION1
    ;

expression2
    : expression    # EXPRESSION2
    ;

expression3
    : expression    # EXPRESSION3
    ;

expression
    : expression '||' op_and    # OR_EXPRESSION
    | op_and                    # OR_EXPRESSION_EMPTY
    ;

op_and
    : op_and '&&' op_binor    # AND_EXPRESSION
    | op_binor                # AND_EXPRESSION_EMPTY
    ;

op_binor
    : op_binor '|' op_binxor    # BINOR_EXPRESSION
    | op_binxor                 # BINOR_EXPRESSION_EMPTY
    ;

op_binxor
    : op_binxor '^' op_binand    # BINEXOR_EXPRESSION
    | op_binand                  # BINEXOR_EXPRESSION_EMPTY
    ;

op_binand
    : op_binand '&' op_equate    # BINAND_EXPRESSION
    | op_equate                  # BINAND_EXPRESSION_EMPTY
    ;

op_equate
    : op_equate '==' op_compare    # EQ_EXPRESSION
    | op_equate '!=' op_compare    # NEQ_EXPRESSION
    | op_compare                   # EQ_EXPRESSION_EMPTY
    ;

op_compare
    : op_compare '<' op_add     # COMPARE_LT_EXPRESSION
    | op_compare '>' op_add     # COMPARE_GT_EXPRESSION
    | op_compare '<=' op_add    # COMPARE_LTE_EXPRESSION
    | op_compare '>=' op_add    # COMPARE_GTE_EXPRESSION
    | op_add                    # COMPARE_EXPRESSION_EMPTY
    ;

op_add
    : op_add '+' op_mult    # ADD_EXPRESSION
    | op_add '-' op_mult    # SUB_EXPRESSION
    | op_mult               # ADD_EXIT
    ;

op_mult
    : op_mult '*' op_unary    # MULT_EXPRESSION
    | op_mult '/' op_unary    # DIV_EXPRESSION
    | op_mult '%' op_unary    # MOD_EXPRESSION
    | op_unary                # MULT_EXIT
    ;

op_unary
    : '!' op_unary    # UNARY_NOT_EXPRESSION
    | '~' op_unary    # UNARY_NEG_EXPRESSION
    | '-' op_unary    # UNARY_MINUS_EXPRESSION
    | value           # UNARY_EXPRESSION_EMPTY
    ;

value
    : VARID                                                           # VALUE_EXPRESSION_VAR
    | VARID '[' expression1 ']'                                       # VALUE_EXPRESSION_ARRAY
    | VARID '[' expression1 ',' expression2 ']'                       # VALUE_EXPRESSION_ARRAY2D
    | VARID '.' (DECLITERAL | VARID)                                  # VALUE_EXPRESSION_VARBIT
    | VARID '[' expression1 ']' '.' (DECLITERAL | VARID)              # VALUE_EXPRESSION_ARRAYBIT
    | VARID '[' expression1 ',' expression2 ']' '.' (DECLITERAL | VARID)    # VALUE_EXPRESSION_ARRAYBIT2D
    | function                                                        # VALUE_EXPRESSION_FUNCTION
    | '(' expression ')'                                              # VALUE_EXPRESSION_EXPRESSION
    | number                                                          # VALUE_EXPRESSION_NUMBER
    | increment                                                       # VALUE_EXPRESSION_INCREMENT
    ;

increment
    : VARID ('++' | '--')                                             # VAR_POST_INCREMENT
    | VARID '[' expression1 ']' ('++' | '--')                         # ARRAY_POST_INCREMENT
    | VARID '[' expression1 ',' expression2 ']' ('++' | '--')         # ARRAY2D_POST_INCREMENT
    | ('++' | '--') VARID                                             # VAR_PRE_INCREMENT
    | ('++' | '--') VARID '[' expression1 ']'                         # ARRAY_PRE_INCREMENT
    | ('++' | '--') VARID '[' expression1 ',' expression2 ']'         # ARRAY2D_PRE_INCREMENT
    ;

statement
    : assignment ';'+
    | functionStatement
    | ifStatement
    | whileStatement
    | forStatement
    | taskStatement
    | blockStatement
    | returnStatement
    ;

functionStatement
    : function ';'+    # FUNCTION_STATEMENT
    ;

function
    : VARID '(' functionParams ')'    # FUNCTION
    ;

functionParams
    : paramExpression                       # FUNCTION_PARAM_SINGLE
    | paramExpression ',' functionParams    # FUNCTION_PARAM_LIST
    |                                       # FUNCTION_PARAM_EMPTY
    ;

paramExpression
    : expression1    # FUNCTION_PARAMETER
    ;

// One alternative with an optional 'else' (taken by the nearest 'if'), and
// the same for 'return': alternatives sharing their whole then-part made
// every 'if' be predicted over its full text, in full context.
ifStatement
    : 'if' '(' expression1 ')' statement ('else' statement)?
    ;

whileStatement
    : 'while' '(' whileExpression ')' whileThenStatement
    ;

whileExpression
    : expression1    # WHILE_EXPRESSION
    ;

whileThenStatement
    : statement    # WHILE_THEN_STATEMENT
    ;

forStatement
    : 'for' '(' forAssignment ';' forExpression ';' forUpdateAssignment ')' forThenStatement
    ;

forAssignment
    : assignment    # FOR_ASSIGNMENT
    ;

forExpression
    : expression1    # FOR_EXPRESSION
    ;

forUpdateAssignment
    : assignment    # FOR_UPDATE
    ;

forThenStatement
    : statement    # FOR_THEN_STATEMENT
    ;

taskStatement
    : 'task' blockStatement    # TASK_STATEMENT
    ;

blockStatement
    : '{' statement* '}'
    ;

// A return is one of the statements.
funcBlockStatement
    : '{' (declStatement | statement)* '}'
    ;

funcParamDecl
    : type VARID    # FUNC_PARAM_DECL
    ;

funcParamDeclList
    : funcParamDecl                          # FUNC_PARAM_DECL_SINGLE
    | funcParamDecl ',' funcParamDeclList    # FUNC_PARAM_DECL_LIST
    ;

returnStatement
    : 'return' expression1? ';'
    ;

INT : 'int' ;
UINT : 'uint' ;
LONG : 'long' ;
ULONG : 'ulong' ;
FLOAT : 'float' ;
CONST : 'const' ;
ALIAS : 'alias' ;
AS : 'as' ;
STATIC : 'static' ;
TELEMETRY : 'telemetry' ;
ATTRIBUTE : 'attribute' ;
SHARED : 'shared' ;
CALENDAR : 'calendar' ;
IFSTATEMENT : 'if' ;
ELSESTATEMENT : 'else' ;
WHILESTATEMENT : 'while' ;
FORSTATEMENT : 'for' ;
TASKSTATEMENT : 'task' ;
FUNCSTATEMENT : 'function' ;
RETURNSTATEMENT : 'return' ;
SLAVE : 'slave' ;
QUERY : 'query' ;

MINUS : '-' ;
SEMI : ';' ;
COMMA : ',' ;
LBRACE : '{' ;
RBRACE : '}' ;
LPAREN : '(' ;
RPAREN : ')' ;
ASSIGN : '=' ;
LBRACK : '[' ;
RBRACK : ']' ;

IPLITERAL : DIGIT+ '.' DIGIT+ '.' DIGIT+ '.' DIGIT+ ;
DECLITERAL : DIGIT+ ;
FLOATLITERAL : DIGIT+ '.' DIGIT+ ;
HEXLITERAL : '0' [xX] HEX+ ;
VARID : [A-Za-z_] [A-Za-z0-9_]* ;
MACLITERAL : HEX+ ;

WS : [ \t\r\n]+ -> skip ;
LINE_COMMENT : '//' ~[\r\n]* -> skip ;
BLOCK_COMMENT : '/*' .*? '*/' -> skip ;

fragment DIGIT : [0-9] ;
fragment HEX : [0-9A-Fa-f] ;
