// jshint ignore: start
import antlr4 from 'antlr4';

// This class defines a complete generic visitor for a parse tree produced by tamvikCParser.

export default class tamvikCVisitor extends antlr4.tree.ParseTreeVisitor {

	// Visit a parse tree produced by tamvikCParser#program.
	visitProgram(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#CONSTDEC_NUMBER.
	visitCONSTDEC_NUMBER(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARDEC.
	visitVARDEC(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARDEC_ARRAY.
	visitVARDEC_ARRAY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARINIT_NUMBER.
	visitVARINIT_NUMBER(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARINIT_CONST.
	visitVARINIT_CONST(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARINIT_ARRAY.
	visitVARINIT_ARRAY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARDEC_ALIAS.
	visitVARDEC_ALIAS(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARDEC_ALIAS_BIT.
	visitVARDEC_ALIAS_BIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#SLAVEDEC.
	visitSLAVEDEC(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCDEC.
	visitFUNCDEC(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARDECLIST_SINGLE.
	visitVARDECLIST_SINGLE(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VARDECLIST_MULT.
	visitVARDECLIST_MULT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#NUMBER_EXPRESSION.
	visitNUMBER_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#NEGATIVE_NUMBER_EXPRESSION.
	visitNEGATIVE_NUMBER_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_1D_LITERAL.
	visitARRAY_1D_LITERAL(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_1D_CONSTANT.
	visitARRAY_1D_CONSTANT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_2D_LITERAL_LITERAL.
	visitARRAY_2D_LITERAL_LITERAL(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_2D_CONSTANT_CONSTANT.
	visitARRAY_2D_CONSTANT_CONSTANT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_2D_LITERAL_CONSTANT.
	visitARRAY_2D_LITERAL_CONSTANT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_2D_CONSTANT_LITERAL.
	visitARRAY_2D_CONSTANT_LITERAL(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#STORAGE.
	visitSTORAGE(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#CLASS_DEF.
	visitCLASS_DEF(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#TYPE_DEF.
	visitTYPE_DEF(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#QUERYDEC.
	visitQUERYDEC(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#QUERYDEC_ARRAY.
	visitQUERYDEC_ARRAY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#constParam.
	visitConstParam(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#paramList.
	visitParamList(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_VAR.
	visitASSIGNMENT_VAR(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_COMPOUND_VAR.
	visitASSIGNMENT_COMPOUND_VAR(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_VARBIT.
	visitASSIGNMENT_VARBIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_ARRAY.
	visitASSIGNMENT_ARRAY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_COMPOUND_ARRAY.
	visitASSIGNMENT_COMPOUND_ARRAY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_ARRAY2D.
	visitASSIGNMENT_ARRAY2D(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_COMPOUND_ARRAY2D.
	visitASSIGNMENT_COMPOUND_ARRAY2D(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_ARRAYBIT.
	visitASSIGNMENT_ARRAYBIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_ARRAYBIT2D.
	visitASSIGNMENT_ARRAYBIT2D(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ASSIGNMENT_INCREMENT.
	visitASSIGNMENT_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#EXPRESSION1.
	visitEXPRESSION1(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#EXPRESSION2.
	visitEXPRESSION2(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#EXPRESSION3.
	visitEXPRESSION3(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#OR_EXPRESSION_EMPTY.
	visitOR_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#OR_EXPRESSION.
	visitOR_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#AND_EXPRESSION_EMPTY.
	visitAND_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#AND_EXPRESSION.
	visitAND_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#BINOR_EXPRESSION_EMPTY.
	visitBINOR_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#BINOR_EXPRESSION.
	visitBINOR_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#BINEXOR_EXPRESSION_EMPTY.
	visitBINEXOR_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#BINEXOR_EXPRESSION.
	visitBINEXOR_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#BINAND_EXPRESSION_EMPTY.
	visitBINAND_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#BINAND_EXPRESSION.
	visitBINAND_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#EQ_EXPRESSION_EMPTY.
	visitEQ_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#EQ_EXPRESSION.
	visitEQ_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#NEQ_EXPRESSION.
	visitNEQ_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#COMPARE_EXPRESSION_EMPTY.
	visitCOMPARE_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#COMPARE_LT_EXPRESSION.
	visitCOMPARE_LT_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#COMPARE_GT_EXPRESSION.
	visitCOMPARE_GT_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#COMPARE_LTE_EXPRESSION.
	visitCOMPARE_LTE_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#COMPARE_GTE_EXPRESSION.
	visitCOMPARE_GTE_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ADD_EXIT.
	visitADD_EXIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ADD_EXPRESSION.
	visitADD_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#SUB_EXPRESSION.
	visitSUB_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#MULT_EXIT.
	visitMULT_EXIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#MULT_EXPRESSION.
	visitMULT_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#DIV_EXPRESSION.
	visitDIV_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#MOD_EXPRESSION.
	visitMOD_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#UNARY_NOT_EXPRESSION.
	visitUNARY_NOT_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#UNARY_NEG_EXPRESSION.
	visitUNARY_NEG_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#UNARY_MINUS_EXPRESSION.
	visitUNARY_MINUS_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#UNARY_EXPRESSION_EMPTY.
	visitUNARY_EXPRESSION_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_VAR.
	visitVALUE_EXPRESSION_VAR(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_ARRAY.
	visitVALUE_EXPRESSION_ARRAY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_ARRAY2D.
	visitVALUE_EXPRESSION_ARRAY2D(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_VARBIT.
	visitVALUE_EXPRESSION_VARBIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_ARRAYBIT.
	visitVALUE_EXPRESSION_ARRAYBIT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_ARRAYBIT2D.
	visitVALUE_EXPRESSION_ARRAYBIT2D(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_FUNCTION.
	visitVALUE_EXPRESSION_FUNCTION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_EXPRESSION.
	visitVALUE_EXPRESSION_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_NUMBER.
	visitVALUE_EXPRESSION_NUMBER(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VALUE_EXPRESSION_INCREMENT.
	visitVALUE_EXPRESSION_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VAR_POST_INCREMENT.
	visitVAR_POST_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_POST_INCREMENT.
	visitARRAY_POST_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY2D_POST_INCREMENT.
	visitARRAY2D_POST_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#VAR_PRE_INCREMENT.
	visitVAR_PRE_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY_PRE_INCREMENT.
	visitARRAY_PRE_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ARRAY2D_PRE_INCREMENT.
	visitARRAY2D_PRE_INCREMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#statement.
	visitStatement(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCTION_STATEMENT.
	visitFUNCTION_STATEMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCTION.
	visitFUNCTION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCTION_PARAM_SINGLE.
	visitFUNCTION_PARAM_SINGLE(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCTION_PARAM_LIST.
	visitFUNCTION_PARAM_LIST(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCTION_PARAM_EMPTY.
	visitFUNCTION_PARAM_EMPTY(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNCTION_PARAMETER.
	visitFUNCTION_PARAMETER(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#ifStatement.
	visitIfStatement(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#whileStatement.
	visitWhileStatement(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#WHILE_EXPRESSION.
	visitWHILE_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#WHILE_THEN_STATEMENT.
	visitWHILE_THEN_STATEMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#forStatement.
	visitForStatement(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FOR_ASSIGNMENT.
	visitFOR_ASSIGNMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FOR_EXPRESSION.
	visitFOR_EXPRESSION(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FOR_UPDATE.
	visitFOR_UPDATE(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FOR_THEN_STATEMENT.
	visitFOR_THEN_STATEMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#TASK_STATEMENT.
	visitTASK_STATEMENT(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#blockStatement.
	visitBlockStatement(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#funcBlockStatement.
	visitFuncBlockStatement(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNC_PARAM_DECL.
	visitFUNC_PARAM_DECL(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNC_PARAM_DECL_SINGLE.
	visitFUNC_PARAM_DECL_SINGLE(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#FUNC_PARAM_DECL_LIST.
	visitFUNC_PARAM_DECL_LIST(ctx) {
	  return this.visitChildren(ctx);
	}


	// Visit a parse tree produced by tamvikCParser#returnStatement.
	visitReturnStatement(ctx) {
	  return this.visitChildren(ctx);
	}



}