// jshint ignore: start
import antlr4 from 'antlr4';
const serializedATN = [4,1,61,732,2,0,7,0,2,1,7,1,2,2,7,2,2,3,7,3,2,4,7,
4,2,5,7,5,2,6,7,6,2,7,7,7,2,8,7,8,2,9,7,9,2,10,7,10,2,11,7,11,2,12,7,12,
2,13,7,13,2,14,7,14,2,15,7,15,2,16,7,16,2,17,7,17,2,18,7,18,2,19,7,19,2,
20,7,20,2,21,7,21,2,22,7,22,2,23,7,23,2,24,7,24,2,25,7,25,2,26,7,26,2,27,
7,27,2,28,7,28,2,29,7,29,2,30,7,30,2,31,7,31,2,32,7,32,2,33,7,33,2,34,7,
34,2,35,7,35,2,36,7,36,2,37,7,37,2,38,7,38,2,39,7,39,2,40,7,40,2,41,7,41,
2,42,7,42,2,43,7,43,2,44,7,44,2,45,7,45,2,46,7,46,2,47,7,47,2,48,7,48,2,
49,7,49,2,50,7,50,2,51,7,51,1,0,1,0,5,0,107,8,0,10,0,12,0,110,9,0,1,0,1,
0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,121,8,1,1,1,3,1,124,8,1,1,1,1,1,1,1,1,
1,1,1,3,1,131,8,1,1,1,3,1,134,8,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,142,8,1,1,
1,3,1,145,8,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,154,8,1,1,1,3,1,157,8,1,1,
1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,166,8,1,1,1,3,1,169,8,1,1,1,1,1,1,1,1,1,1,
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,185,8,1,1,1,1,1,1,1,1,1,1,1,1,
1,3,1,193,8,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,4,1,204,8,1,11,1,12,1,
205,1,1,1,1,1,1,1,1,1,1,1,1,3,1,214,8,1,1,1,1,1,3,1,218,8,1,1,2,1,2,1,2,
1,2,3,2,224,8,2,1,3,1,3,1,3,3,3,229,8,3,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,
1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,
3,4,257,8,4,1,5,1,5,1,6,1,6,1,6,1,6,3,6,265,8,6,1,7,1,7,1,7,1,7,1,7,3,7,
272,8,7,1,8,3,8,275,8,8,1,8,3,8,278,8,8,1,8,1,8,1,8,1,8,1,8,1,8,1,8,1,8,
1,8,1,8,3,8,290,8,8,1,8,3,8,293,8,8,1,8,1,8,1,8,1,8,1,8,1,8,1,8,1,8,1,8,
1,8,3,8,305,8,8,1,9,3,9,308,8,9,1,9,1,9,1,9,3,9,313,8,9,1,10,1,10,1,10,1,
10,1,10,3,10,320,8,10,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,
1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,
11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,
1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,
11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,3,11,
389,8,11,1,12,1,12,1,13,1,13,1,14,1,14,1,15,1,15,1,15,1,15,1,15,1,15,5,15,
403,8,15,10,15,12,15,406,9,15,1,16,1,16,1,16,1,16,1,16,1,16,5,16,414,8,16,
10,16,12,16,417,9,16,1,17,1,17,1,17,1,17,1,17,1,17,5,17,425,8,17,10,17,12,
17,428,9,17,1,18,1,18,1,18,1,18,1,18,1,18,5,18,436,8,18,10,18,12,18,439,
9,18,1,19,1,19,1,19,1,19,1,19,1,19,5,19,447,8,19,10,19,12,19,450,9,19,1,
20,1,20,1,20,1,20,1,20,1,20,1,20,1,20,1,20,5,20,461,8,20,10,20,12,20,464,
9,20,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,
21,1,21,5,21,481,8,21,10,21,12,21,484,9,21,1,22,1,22,1,22,1,22,1,22,1,22,
1,22,1,22,1,22,5,22,495,8,22,10,22,12,22,498,9,22,1,23,1,23,1,23,1,23,1,
23,1,23,1,23,1,23,1,23,1,23,1,23,1,23,5,23,512,8,23,10,23,12,23,515,9,23,
1,24,1,24,1,24,1,24,1,24,1,24,1,24,3,24,524,8,24,1,25,1,25,1,25,1,25,1,25,
1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,
25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,
1,25,1,25,1,25,1,25,1,25,3,25,565,8,25,1,26,1,26,1,26,1,26,1,26,1,26,1,26,
1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,
26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,3,26,599,8,26,1,27,
1,27,4,27,603,8,27,11,27,12,27,604,1,27,1,27,1,27,1,27,1,27,1,27,1,27,3,
27,614,8,27,1,28,1,28,4,28,618,8,28,11,28,12,28,619,1,29,1,29,1,29,1,29,
1,29,1,30,1,30,1,30,1,30,1,30,1,30,3,30,633,8,30,1,31,1,31,1,32,1,32,1,32,
1,32,1,32,1,32,1,32,1,32,1,32,1,32,1,32,1,32,1,32,1,32,3,32,651,8,32,1,33,
1,33,1,34,1,34,1,35,1,35,1,36,1,36,1,37,1,37,1,38,1,38,1,38,1,38,1,38,1,
38,1,39,1,39,1,40,1,40,1,41,1,41,1,41,1,41,1,41,1,41,1,41,1,41,1,41,1,41,
1,42,1,42,1,43,1,43,1,44,1,44,1,45,1,45,1,46,1,46,1,46,1,47,1,47,5,47,696,
8,47,10,47,12,47,699,9,47,1,47,1,47,1,48,1,48,1,48,1,48,5,48,707,8,48,10,
48,12,48,710,9,48,1,48,1,48,1,49,1,49,1,49,1,50,1,50,1,50,1,50,1,50,3,50,
722,8,50,1,51,1,51,1,51,1,51,1,51,1,51,3,51,730,8,51,1,51,0,9,30,32,34,36,
38,40,42,44,46,52,0,2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38,
40,42,44,46,48,50,52,54,56,58,60,62,64,66,68,70,72,74,76,78,80,82,84,86,
88,90,92,94,96,98,100,102,0,5,2,0,54,54,57,57,1,0,54,56,1,0,54,57,2,0,2,
8,43,43,1,0,19,20,787,0,108,1,0,0,0,2,217,1,0,0,0,4,223,1,0,0,0,6,228,1,
0,0,0,8,256,1,0,0,0,10,258,1,0,0,0,12,264,1,0,0,0,14,271,1,0,0,0,16,304,
1,0,0,0,18,312,1,0,0,0,20,319,1,0,0,0,22,388,1,0,0,0,24,390,1,0,0,0,26,392,
1,0,0,0,28,394,1,0,0,0,30,396,1,0,0,0,32,407,1,0,0,0,34,418,1,0,0,0,36,429,
1,0,0,0,38,440,1,0,0,0,40,451,1,0,0,0,42,465,1,0,0,0,44,485,1,0,0,0,46,499,
1,0,0,0,48,523,1,0,0,0,50,564,1,0,0,0,52,598,1,0,0,0,54,613,1,0,0,0,56,615,
1,0,0,0,58,621,1,0,0,0,60,632,1,0,0,0,62,634,1,0,0,0,64,650,1,0,0,0,66,652,
1,0,0,0,68,654,1,0,0,0,70,656,1,0,0,0,72,658,1,0,0,0,74,660,1,0,0,0,76,662,
1,0,0,0,78,668,1,0,0,0,80,670,1,0,0,0,82,672,1,0,0,0,84,682,1,0,0,0,86,684,
1,0,0,0,88,686,1,0,0,0,90,688,1,0,0,0,92,690,1,0,0,0,94,693,1,0,0,0,96,702,
1,0,0,0,98,713,1,0,0,0,100,721,1,0,0,0,102,729,1,0,0,0,104,107,3,2,1,0,105,
107,3,54,27,0,106,104,1,0,0,0,106,105,1,0,0,0,107,110,1,0,0,0,108,106,1,
0,0,0,108,109,1,0,0,0,109,111,1,0,0,0,110,108,1,0,0,0,111,112,5,0,0,1,112,
1,1,0,0,0,113,114,5,26,0,0,114,115,5,57,0,0,115,116,5,50,0,0,116,117,3,6,
3,0,117,118,5,44,0,0,118,218,1,0,0,0,119,121,3,10,5,0,120,119,1,0,0,0,120,
121,1,0,0,0,121,123,1,0,0,0,122,124,3,12,6,0,123,122,1,0,0,0,123,124,1,0,
0,0,124,125,1,0,0,0,125,126,3,14,7,0,126,127,3,4,2,0,127,128,5,44,0,0,128,
218,1,0,0,0,129,131,3,10,5,0,130,129,1,0,0,0,130,131,1,0,0,0,131,133,1,0,
0,0,132,134,3,12,6,0,133,132,1,0,0,0,133,134,1,0,0,0,134,135,1,0,0,0,135,
136,3,14,7,0,136,137,5,57,0,0,137,138,3,8,4,0,138,139,5,44,0,0,139,218,1,
0,0,0,140,142,3,10,5,0,141,140,1,0,0,0,141,142,1,0,0,0,142,144,1,0,0,0,143,
145,3,12,6,0,144,143,1,0,0,0,144,145,1,0,0,0,145,146,1,0,0,0,146,147,3,14,
7,0,147,148,5,57,0,0,148,149,5,50,0,0,149,150,3,6,3,0,150,151,5,44,0,0,151,
218,1,0,0,0,152,154,3,10,5,0,153,152,1,0,0,0,153,154,1,0,0,0,154,156,1,0,
0,0,155,157,3,12,6,0,156,155,1,0,0,0,156,157,1,0,0,0,157,158,1,0,0,0,158,
159,3,14,7,0,159,160,5,57,0,0,160,161,5,50,0,0,161,162,5,57,0,0,162,163,
5,44,0,0,163,218,1,0,0,0,164,166,3,10,5,0,165,164,1,0,0,0,165,166,1,0,0,
0,166,168,1,0,0,0,167,169,3,12,6,0,168,167,1,0,0,0,168,169,1,0,0,0,169,170,
1,0,0,0,170,171,3,14,7,0,171,172,5,57,0,0,172,173,3,8,4,0,173,174,5,50,0,
0,174,175,5,46,0,0,175,176,3,20,10,0,176,177,5,47,0,0,177,178,5,44,0,0,178,
218,1,0,0,0,179,180,5,27,0,0,180,181,5,57,0,0,181,182,5,28,0,0,182,184,5,
57,0,0,183,185,3,8,4,0,184,183,1,0,0,0,184,185,1,0,0,0,185,186,1,0,0,0,186,
218,5,44,0,0,187,188,5,27,0,0,188,189,5,57,0,0,189,190,5,28,0,0,190,192,
5,57,0,0,191,193,3,8,4,0,192,191,1,0,0,0,192,193,1,0,0,0,193,194,1,0,0,0,
194,195,5,1,0,0,195,196,7,0,0,0,196,218,5,44,0,0,197,198,5,41,0,0,198,199,
5,48,0,0,199,200,3,20,10,0,200,201,5,49,0,0,201,203,5,46,0,0,202,204,3,16,
8,0,203,202,1,0,0,0,204,205,1,0,0,0,205,203,1,0,0,0,205,206,1,0,0,0,206,
207,1,0,0,0,207,208,5,47,0,0,208,218,1,0,0,0,209,210,5,39,0,0,210,211,5,
57,0,0,211,213,5,48,0,0,212,214,3,100,50,0,213,212,1,0,0,0,213,214,1,0,0,
0,214,215,1,0,0,0,215,216,5,49,0,0,216,218,3,96,48,0,217,113,1,0,0,0,217,
120,1,0,0,0,217,130,1,0,0,0,217,141,1,0,0,0,217,153,1,0,0,0,217,165,1,0,
0,0,217,179,1,0,0,0,217,187,1,0,0,0,217,197,1,0,0,0,217,209,1,0,0,0,218,
3,1,0,0,0,219,224,5,57,0,0,220,221,5,57,0,0,221,222,5,45,0,0,222,224,3,4,
2,0,223,219,1,0,0,0,223,220,1,0,0,0,224,5,1,0,0,0,225,229,7,1,0,0,226,227,
5,43,0,0,227,229,7,1,0,0,228,225,1,0,0,0,228,226,1,0,0,0,229,7,1,0,0,0,230,
231,5,51,0,0,231,232,5,54,0,0,232,257,5,52,0,0,233,234,5,51,0,0,234,235,
5,57,0,0,235,257,5,52,0,0,236,237,5,51,0,0,237,238,5,54,0,0,238,239,5,45,
0,0,239,240,5,54,0,0,240,257,5,52,0,0,241,242,5,51,0,0,242,243,5,57,0,0,
243,244,5,45,0,0,244,245,5,57,0,0,245,257,5,52,0,0,246,247,5,51,0,0,247,
248,5,54,0,0,248,249,5,45,0,0,249,250,5,57,0,0,250,257,5,52,0,0,251,252,
5,51,0,0,252,253,5,57,0,0,253,254,5,45,0,0,254,255,5,54,0,0,255,257,5,52,
0,0,256,230,1,0,0,0,256,233,1,0,0,0,256,236,1,0,0,0,256,241,1,0,0,0,256,
246,1,0,0,0,256,251,1,0,0,0,257,9,1,0,0,0,258,259,5,29,0,0,259,11,1,0,0,
0,260,265,5,30,0,0,261,265,5,31,0,0,262,265,5,32,0,0,263,265,5,33,0,0,264,
260,1,0,0,0,264,261,1,0,0,0,264,262,1,0,0,0,264,263,1,0,0,0,265,13,1,0,0,
0,266,272,5,21,0,0,267,272,5,22,0,0,268,272,5,23,0,0,269,272,5,24,0,0,270,
272,5,25,0,0,271,266,1,0,0,0,271,267,1,0,0,0,271,268,1,0,0,0,271,269,1,0,
0,0,271,270,1,0,0,0,272,15,1,0,0,0,273,275,3,10,5,0,274,273,1,0,0,0,274,
275,1,0,0,0,275,277,1,0,0,0,276,278,3,12,6,0,277,276,1,0,0,0,277,278,1,0,
0,0,278,279,1,0,0,0,279,280,3,14,7,0,280,281,5,57,0,0,281,282,5,50,0,0,282,
283,5,42,0,0,283,284,5,48,0,0,284,285,3,20,10,0,285,286,5,49,0,0,286,287,
5,44,0,0,287,305,1,0,0,0,288,290,3,10,5,0,289,288,1,0,0,0,289,290,1,0,0,
0,290,292,1,0,0,0,291,293,3,12,6,0,292,291,1,0,0,0,292,293,1,0,0,0,293,294,
1,0,0,0,294,295,3,14,7,0,295,296,5,57,0,0,296,297,3,8,4,0,297,298,5,50,0,
0,298,299,5,42,0,0,299,300,5,48,0,0,300,301,3,20,10,0,301,302,5,49,0,0,302,
303,5,44,0,0,303,305,1,0,0,0,304,274,1,0,0,0,304,289,1,0,0,0,305,17,1,0,
0,0,306,308,5,43,0,0,307,306,1,0,0,0,307,308,1,0,0,0,308,309,1,0,0,0,309,
313,7,2,0,0,310,313,5,53,0,0,311,313,5,58,0,0,312,307,1,0,0,0,312,310,1,
0,0,0,312,311,1,0,0,0,313,19,1,0,0,0,314,315,3,18,9,0,315,316,5,45,0,0,316,
317,3,20,10,0,317,320,1,0,0,0,318,320,3,18,9,0,319,314,1,0,0,0,319,318,1,
0,0,0,320,21,1,0,0,0,321,322,5,57,0,0,322,323,5,50,0,0,323,389,3,24,12,0,
324,325,5,57,0,0,325,326,7,3,0,0,326,327,5,50,0,0,327,389,3,24,12,0,328,
329,5,57,0,0,329,330,5,1,0,0,330,331,7,0,0,0,331,332,5,50,0,0,332,389,3,
24,12,0,333,334,5,57,0,0,334,335,5,51,0,0,335,336,3,24,12,0,336,337,5,52,
0,0,337,338,5,50,0,0,338,339,3,26,13,0,339,389,1,0,0,0,340,341,5,57,0,0,
341,342,5,51,0,0,342,343,3,24,12,0,343,344,5,52,0,0,344,345,7,3,0,0,345,
346,5,50,0,0,346,347,3,26,13,0,347,389,1,0,0,0,348,349,5,57,0,0,349,350,
5,51,0,0,350,351,3,24,12,0,351,352,5,45,0,0,352,353,3,26,13,0,353,354,5,
52,0,0,354,355,5,50,0,0,355,356,3,28,14,0,356,389,1,0,0,0,357,358,5,57,0,
0,358,359,5,51,0,0,359,360,3,24,12,0,360,361,5,45,0,0,361,362,3,26,13,0,
362,363,5,52,0,0,363,364,7,3,0,0,364,365,5,50,0,0,365,366,3,28,14,0,366,
389,1,0,0,0,367,368,5,57,0,0,368,369,5,51,0,0,369,370,3,24,12,0,370,371,
5,52,0,0,371,372,5,1,0,0,372,373,7,0,0,0,373,374,5,50,0,0,374,375,3,26,13,
0,375,389,1,0,0,0,376,377,5,57,0,0,377,378,5,51,0,0,378,379,3,24,12,0,379,
380,5,45,0,0,380,381,3,26,13,0,381,382,5,52,0,0,382,383,5,1,0,0,383,384,
7,0,0,0,384,385,5,50,0,0,385,386,3,28,14,0,386,389,1,0,0,0,387,389,3,52,
26,0,388,321,1,0,0,0,388,324,1,0,0,0,388,328,1,0,0,0,388,333,1,0,0,0,388,
340,1,0,0,0,388,348,1,0,0,0,388,357,1,0,0,0,388,367,1,0,0,0,388,376,1,0,
0,0,388,387,1,0,0,0,389,23,1,0,0,0,390,391,3,30,15,0,391,25,1,0,0,0,392,
393,3,30,15,0,393,27,1,0,0,0,394,395,3,30,15,0,395,29,1,0,0,0,396,397,6,
15,-1,0,397,398,3,32,16,0,398,404,1,0,0,0,399,400,10,2,0,0,400,401,5,9,0,
0,401,403,3,32,16,0,402,399,1,0,0,0,403,406,1,0,0,0,404,402,1,0,0,0,404,
405,1,0,0,0,405,31,1,0,0,0,406,404,1,0,0,0,407,408,6,16,-1,0,408,409,3,34,
17,0,409,415,1,0,0,0,410,411,10,2,0,0,411,412,5,10,0,0,412,414,3,34,17,0,
413,410,1,0,0,0,414,417,1,0,0,0,415,413,1,0,0,0,415,416,1,0,0,0,416,33,1,
0,0,0,417,415,1,0,0,0,418,419,6,17,-1,0,419,420,3,36,18,0,420,426,1,0,0,
0,421,422,10,2,0,0,422,423,5,6,0,0,423,425,3,36,18,0,424,421,1,0,0,0,425,
428,1,0,0,0,426,424,1,0,0,0,426,427,1,0,0,0,427,35,1,0,0,0,428,426,1,0,0,
0,429,430,6,18,-1,0,430,431,3,38,19,0,431,437,1,0,0,0,432,433,10,2,0,0,433,
434,5,8,0,0,434,436,3,38,19,0,435,432,1,0,0,0,436,439,1,0,0,0,437,435,1,
0,0,0,437,438,1,0,0,0,438,37,1,0,0,0,439,437,1,0,0,0,440,441,6,19,-1,0,441,
442,3,40,20,0,442,448,1,0,0,0,443,444,10,2,0,0,444,445,5,7,0,0,445,447,3,
40,20,0,446,443,1,0,0,0,447,450,1,0,0,0,448,446,1,0,0,0,448,449,1,0,0,0,
449,39,1,0,0,0,450,448,1,0,0,0,451,452,6,20,-1,0,452,453,3,42,21,0,453,462,
1,0,0,0,454,455,10,3,0,0,455,456,5,11,0,0,456,461,3,42,21,0,457,458,10,2,
0,0,458,459,5,12,0,0,459,461,3,42,21,0,460,454,1,0,0,0,460,457,1,0,0,0,461,
464,1,0,0,0,462,460,1,0,0,0,462,463,1,0,0,0,463,41,1,0,0,0,464,462,1,0,0,
0,465,466,6,21,-1,0,466,467,3,44,22,0,467,482,1,0,0,0,468,469,10,5,0,0,469,
470,5,13,0,0,470,481,3,44,22,0,471,472,10,4,0,0,472,473,5,14,0,0,473,481,
3,44,22,0,474,475,10,3,0,0,475,476,5,15,0,0,476,481,3,44,22,0,477,478,10,
2,0,0,478,479,5,16,0,0,479,481,3,44,22,0,480,468,1,0,0,0,480,471,1,0,0,0,
480,474,1,0,0,0,480,477,1,0,0,0,481,484,1,0,0,0,482,480,1,0,0,0,482,483,
1,0,0,0,483,43,1,0,0,0,484,482,1,0,0,0,485,486,6,22,-1,0,486,487,3,46,23,
0,487,496,1,0,0,0,488,489,10,3,0,0,489,490,5,2,0,0,490,495,3,46,23,0,491,
492,10,2,0,0,492,493,5,43,0,0,493,495,3,46,23,0,494,488,1,0,0,0,494,491,
1,0,0,0,495,498,1,0,0,0,496,494,1,0,0,0,496,497,1,0,0,0,497,45,1,0,0,0,498,
496,1,0,0,0,499,500,6,23,-1,0,500,501,3,48,24,0,501,513,1,0,0,0,502,503,
10,4,0,0,503,504,5,3,0,0,504,512,3,48,24,0,505,506,10,3,0,0,506,507,5,4,
0,0,507,512,3,48,24,0,508,509,10,2,0,0,509,510,5,5,0,0,510,512,3,48,24,0,
511,502,1,0,0,0,511,505,1,0,0,0,511,508,1,0,0,0,512,515,1,0,0,0,513,511,
1,0,0,0,513,514,1,0,0,0,514,47,1,0,0,0,515,513,1,0,0,0,516,517,5,17,0,0,
517,524,3,48,24,0,518,519,5,18,0,0,519,524,3,48,24,0,520,521,5,43,0,0,521,
524,3,48,24,0,522,524,3,50,25,0,523,516,1,0,0,0,523,518,1,0,0,0,523,520,
1,0,0,0,523,522,1,0,0,0,524,49,1,0,0,0,525,565,5,57,0,0,526,527,5,57,0,0,
527,528,5,51,0,0,528,529,3,24,12,0,529,530,5,52,0,0,530,565,1,0,0,0,531,
532,5,57,0,0,532,533,5,51,0,0,533,534,3,24,12,0,534,535,5,45,0,0,535,536,
3,26,13,0,536,537,5,52,0,0,537,565,1,0,0,0,538,539,5,57,0,0,539,540,5,1,
0,0,540,565,7,0,0,0,541,542,5,57,0,0,542,543,5,51,0,0,543,544,3,24,12,0,
544,545,5,52,0,0,545,546,5,1,0,0,546,547,7,0,0,0,547,565,1,0,0,0,548,549,
5,57,0,0,549,550,5,51,0,0,550,551,3,24,12,0,551,552,5,45,0,0,552,553,3,26,
13,0,553,554,5,52,0,0,554,555,5,1,0,0,555,556,7,0,0,0,556,565,1,0,0,0,557,
565,3,58,29,0,558,559,5,48,0,0,559,560,3,30,15,0,560,561,5,49,0,0,561,565,
1,0,0,0,562,565,3,6,3,0,563,565,3,52,26,0,564,525,1,0,0,0,564,526,1,0,0,
0,564,531,1,0,0,0,564,538,1,0,0,0,564,541,1,0,0,0,564,548,1,0,0,0,564,557,
1,0,0,0,564,558,1,0,0,0,564,562,1,0,0,0,564,563,1,0,0,0,565,51,1,0,0,0,566,
567,5,57,0,0,567,599,7,4,0,0,568,569,5,57,0,0,569,570,5,51,0,0,570,571,3,
24,12,0,571,572,5,52,0,0,572,573,7,4,0,0,573,599,1,0,0,0,574,575,5,57,0,
0,575,576,5,51,0,0,576,577,3,24,12,0,577,578,5,45,0,0,578,579,3,26,13,0,
579,580,5,52,0,0,580,581,7,4,0,0,581,599,1,0,0,0,582,583,7,4,0,0,583,599,
5,57,0,0,584,585,7,4,0,0,585,586,5,57,0,0,586,587,5,51,0,0,587,588,3,24,
12,0,588,589,5,52,0,0,589,599,1,0,0,0,590,591,7,4,0,0,591,592,5,57,0,0,592,
593,5,51,0,0,593,594,3,24,12,0,594,595,5,45,0,0,595,596,3,26,13,0,596,597,
5,52,0,0,597,599,1,0,0,0,598,566,1,0,0,0,598,568,1,0,0,0,598,574,1,0,0,0,
598,582,1,0,0,0,598,584,1,0,0,0,598,590,1,0,0,0,599,53,1,0,0,0,600,602,3,
22,11,0,601,603,5,44,0,0,602,601,1,0,0,0,603,604,1,0,0,0,604,602,1,0,0,0,
604,605,1,0,0,0,605,614,1,0,0,0,606,614,3,56,28,0,607,614,3,64,32,0,608,
614,3,76,38,0,609,614,3,82,41,0,610,614,3,92,46,0,611,614,3,94,47,0,612,
614,3,102,51,0,613,600,1,0,0,0,613,606,1,0,0,0,613,607,1,0,0,0,613,608,1,
0,0,0,613,609,1,0,0,0,613,610,1,0,0,0,613,611,1,0,0,0,613,612,1,0,0,0,614,
55,1,0,0,0,615,617,3,58,29,0,616,618,5,44,0,0,617,616,1,0,0,0,618,619,1,
0,0,0,619,617,1,0,0,0,619,620,1,0,0,0,620,57,1,0,0,0,621,622,5,57,0,0,622,
623,5,48,0,0,623,624,3,60,30,0,624,625,5,49,0,0,625,59,1,0,0,0,626,633,3,
62,31,0,627,628,3,62,31,0,628,629,5,45,0,0,629,630,3,60,30,0,630,633,1,0,
0,0,631,633,1,0,0,0,632,626,1,0,0,0,632,627,1,0,0,0,632,631,1,0,0,0,633,
61,1,0,0,0,634,635,3,24,12,0,635,63,1,0,0,0,636,637,5,34,0,0,637,638,5,48,
0,0,638,639,3,66,33,0,639,640,5,49,0,0,640,641,3,68,34,0,641,651,1,0,0,0,
642,643,5,34,0,0,643,644,5,48,0,0,644,645,3,70,35,0,645,646,5,49,0,0,646,
647,3,72,36,0,647,648,5,35,0,0,648,649,3,74,37,0,649,651,1,0,0,0,650,636,
1,0,0,0,650,642,1,0,0,0,651,65,1,0,0,0,652,653,3,24,12,0,653,67,1,0,0,0,
654,655,3,54,27,0,655,69,1,0,0,0,656,657,3,24,12,0,657,71,1,0,0,0,658,659,
3,54,27,0,659,73,1,0,0,0,660,661,3,54,27,0,661,75,1,0,0,0,662,663,5,36,0,
0,663,664,5,48,0,0,664,665,3,78,39,0,665,666,5,49,0,0,666,667,3,80,40,0,
667,77,1,0,0,0,668,669,3,24,12,0,669,79,1,0,0,0,670,671,3,54,27,0,671,81,
1,0,0,0,672,673,5,37,0,0,673,674,5,48,0,0,674,675,3,84,42,0,675,676,5,44,
0,0,676,677,3,86,43,0,677,678,5,44,0,0,678,679,3,88,44,0,679,680,5,49,0,
0,680,681,3,90,45,0,681,83,1,0,0,0,682,683,3,22,11,0,683,85,1,0,0,0,684,
685,3,24,12,0,685,87,1,0,0,0,686,687,3,22,11,0,687,89,1,0,0,0,688,689,3,
54,27,0,689,91,1,0,0,0,690,691,5,38,0,0,691,692,3,94,47,0,692,93,1,0,0,0,
693,697,5,46,0,0,694,696,3,54,27,0,695,694,1,0,0,0,696,699,1,0,0,0,697,695,
1,0,0,0,697,698,1,0,0,0,698,700,1,0,0,0,699,697,1,0,0,0,700,701,5,47,0,0,
701,95,1,0,0,0,702,708,5,46,0,0,703,707,3,2,1,0,704,707,3,54,27,0,705,707,
3,102,51,0,706,703,1,0,0,0,706,704,1,0,0,0,706,705,1,0,0,0,707,710,1,0,0,
0,708,706,1,0,0,0,708,709,1,0,0,0,709,711,1,0,0,0,710,708,1,0,0,0,711,712,
5,47,0,0,712,97,1,0,0,0,713,714,3,14,7,0,714,715,5,57,0,0,715,99,1,0,0,0,
716,722,3,98,49,0,717,718,3,98,49,0,718,719,5,45,0,0,719,720,3,100,50,0,
720,722,1,0,0,0,721,716,1,0,0,0,721,717,1,0,0,0,722,101,1,0,0,0,723,724,
5,40,0,0,724,725,3,24,12,0,725,726,5,44,0,0,726,730,1,0,0,0,727,728,5,40,
0,0,728,730,5,44,0,0,729,723,1,0,0,0,729,727,1,0,0,0,730,103,1,0,0,0,57,
106,108,120,123,130,133,141,144,153,156,165,168,184,192,205,213,217,223,
228,256,264,271,274,277,289,292,304,307,312,319,388,404,415,426,437,448,
460,462,480,482,494,496,511,513,523,564,598,604,613,619,632,650,697,706,
708,721,729];


const atn = new antlr4.atn.ATNDeserializer().deserialize(serializedATN);

const decisionsToDFA = atn.decisionToState.map( (ds, index) => new antlr4.dfa.DFA(ds, index) );

const sharedContextCache = new antlr4.atn.PredictionContextCache();

export default class tamvikCReportingParser extends antlr4.Parser {

    static grammarFileName = "tamvikCReporting.g4";
    static literalNames = [ null, "'.'", "'+'", "'*'", "'/'", "'%'", "'|'", 
                            "'&'", "'^'", "'||'", "'&&'", "'=='", "'!='", 
                            "'<'", "'>'", "'<='", "'>='", "'!'", "'~'", 
                            "'++'", "'--'", "'int'", "'uint'", "'long'", 
                            "'ulong'", "'float'", "'const'", "'alias'", 
                            "'as'", "'static'", "'telemetry'", "'attribute'", 
                            "'shared'", "'calendar'", "'if'", "'else'", 
                            "'while'", "'for'", "'task'", "'function'", 
                            "'return'", "'slave'", "'query'", "'-'", "';'", 
                            "','", "'{'", "'}'", "'('", "')'", "'='", "'['", 
                            "']'" ];
    static symbolicNames = [ null, null, null, null, null, null, null, null, 
                             null, null, null, null, null, null, null, null, 
                             null, null, null, null, null, "INT", "UINT", 
                             "LONG", "ULONG", "FLOAT", "CONST", "ALIAS", 
                             "AS", "STATIC", "TELEMETRY", "ATTRIBUTE", "SHARED", 
                             "CALENDAR", "IFSTATEMENT", "ELSESTATEMENT", 
                             "WHILESTATEMENT", "FORSTATEMENT", "TASKSTATEMENT", 
                             "FUNCSTATEMENT", "RETURNSTATEMENT", "SLAVE", 
                             "QUERY", "MINUS", "SEMI", "COMMA", "LBRACE", 
                             "RBRACE", "LPAREN", "RPAREN", "ASSIGN", "LBRACK", 
                             "RBRACK", "IPLITERAL", "DECLITERAL", "FLOATLITERAL", 
                             "HEXLITERAL", "VARID", "MACLITERAL", "WS", 
                             "LINE_COMMENT", "BLOCK_COMMENT" ];
    static ruleNames = [ "program", "declStatement", "varDeclList", "number", 
                         "array", "storage", "class", "type", "queryDecl", 
                         "constParam", "paramList", "assignment", "expression1", 
                         "expression2", "expression3", "expression", "op_and", 
                         "op_binor", "op_binxor", "op_binand", "op_equate", 
                         "op_compare", "op_add", "op_mult", "op_unary", 
                         "value", "increment", "statement", "functionStatement", 
                         "function", "functionParams", "paramExpression", 
                         "ifStatement", "ifExpressionWOE", "thenStatementWOE", 
                         "ifExpressionWE", "thenStatementWE", "elseStatement", 
                         "whileStatement", "whileExpression", "whileThenStatement", 
                         "forStatement", "forAssignment", "forExpression", 
                         "forUpdateAssignment", "forThenStatement", "taskStatement", 
                         "blockStatement", "funcBlockStatement", "funcParamDecl", 
                         "funcParamDeclList", "returnStatement" ];

    constructor(input) {
        super(input);
        this._interp = new antlr4.atn.ParserATNSimulator(this, atn, decisionsToDFA, sharedContextCache);
        this.ruleNames = tamvikCReportingParser.ruleNames;
        this.literalNames = tamvikCReportingParser.literalNames;
        this.symbolicNames = tamvikCReportingParser.symbolicNames;
    }

    sempred(localctx, ruleIndex, predIndex) {
    	switch(ruleIndex) {
    	case 15:
    	    		return this.expression_sempred(localctx, predIndex);
    	case 16:
    	    		return this.op_and_sempred(localctx, predIndex);
    	case 17:
    	    		return this.op_binor_sempred(localctx, predIndex);
    	case 18:
    	    		return this.op_binxor_sempred(localctx, predIndex);
    	case 19:
    	    		return this.op_binand_sempred(localctx, predIndex);
    	case 20:
    	    		return this.op_equate_sempred(localctx, predIndex);
    	case 21:
    	    		return this.op_compare_sempred(localctx, predIndex);
    	case 22:
    	    		return this.op_add_sempred(localctx, predIndex);
    	case 23:
    	    		return this.op_mult_sempred(localctx, predIndex);
        default:
            throw "No predicate with index:" + ruleIndex;
       }
    }

    expression_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 0:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_and_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 1:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_binor_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 2:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_binxor_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 3:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_binand_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 4:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_equate_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 5:
    			return this.precpred(this._ctx, 3);
    		case 6:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_compare_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 7:
    			return this.precpred(this._ctx, 5);
    		case 8:
    			return this.precpred(this._ctx, 4);
    		case 9:
    			return this.precpred(this._ctx, 3);
    		case 10:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_add_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 11:
    			return this.precpred(this._ctx, 3);
    		case 12:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };

    op_mult_sempred(localctx, predIndex) {
    	switch(predIndex) {
    		case 13:
    			return this.precpred(this._ctx, 4);
    		case 14:
    			return this.precpred(this._ctx, 3);
    		case 15:
    			return this.precpred(this._ctx, 2);
    		default:
    			throw "No predicate with index:" + predIndex;
    	}
    };




	program() {
	    let localctx = new ProgramContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 0, tamvikCReportingParser.RULE_program);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 108;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        while((((_la) & ~0x1f) === 0 && ((1 << _la) & 4026007552) !== 0) || ((((_la - 32)) & ~0x1f) === 0 && ((1 << (_la - 32)) & 33571831) !== 0)) {
	            this.state = 106;
	            this._errHandler.sync(this);
	            switch(this._input.LA(1)) {
	            case 21:
	            case 22:
	            case 23:
	            case 24:
	            case 25:
	            case 26:
	            case 27:
	            case 29:
	            case 30:
	            case 31:
	            case 32:
	            case 33:
	            case 39:
	            case 41:
	                this.state = 104;
	                this.declStatement();
	                break;
	            case 19:
	            case 20:
	            case 34:
	            case 36:
	            case 37:
	            case 38:
	            case 40:
	            case 46:
	            case 57:
	                this.state = 105;
	                this.statement();
	                break;
	            default:
	                throw new antlr4.error.NoViableAltException(this);
	            }
	            this.state = 110;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        }
	        this.state = 111;
	        this.match(tamvikCReportingParser.EOF);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	declStatement() {
	    let localctx = new DeclStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 2, tamvikCReportingParser.RULE_declStatement);
	    var _la = 0;
	    try {
	        this.state = 217;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,16,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new CONSTDEC_NUMBERContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 113;
	            this.match(tamvikCReportingParser.CONST);
	            this.state = 114;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 115;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 116;
	            this.number();
	            this.state = 117;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 2:
	            localctx = new VARDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 120;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 119;
	                this.storage();
	            }

	            this.state = 123;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 122;
	                this.class_();
	            }

	            this.state = 125;
	            this.type();
	            this.state = 126;
	            this.varDeclList();
	            this.state = 127;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 3:
	            localctx = new VARDEC_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 130;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 129;
	                this.storage();
	            }

	            this.state = 133;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 132;
	                this.class_();
	            }

	            this.state = 135;
	            this.type();
	            this.state = 136;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 137;
	            this.array();
	            this.state = 138;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 4:
	            localctx = new VARINIT_NUMBERContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 141;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 140;
	                this.storage();
	            }

	            this.state = 144;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 143;
	                this.class_();
	            }

	            this.state = 146;
	            this.type();
	            this.state = 147;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 148;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 149;
	            this.number();
	            this.state = 150;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 5:
	            localctx = new VARINIT_CONSTContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 153;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 152;
	                this.storage();
	            }

	            this.state = 156;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 155;
	                this.class_();
	            }

	            this.state = 158;
	            this.type();
	            this.state = 159;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 160;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 161;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 162;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 6:
	            localctx = new VARINIT_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 165;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 164;
	                this.storage();
	            }

	            this.state = 168;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 167;
	                this.class_();
	            }

	            this.state = 170;
	            this.type();
	            this.state = 171;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 172;
	            this.array();
	            this.state = 173;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 174;
	            this.match(tamvikCReportingParser.LBRACE);
	            this.state = 175;
	            this.paramList();
	            this.state = 176;
	            this.match(tamvikCReportingParser.RBRACE);
	            this.state = 177;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 7:
	            localctx = new VARDEC_ALIASContext(this, localctx);
	            this.enterOuterAlt(localctx, 7);
	            this.state = 179;
	            this.match(tamvikCReportingParser.ALIAS);
	            this.state = 180;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 181;
	            this.match(tamvikCReportingParser.AS);
	            this.state = 182;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 184;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===51) {
	                this.state = 183;
	                this.array();
	            }

	            this.state = 186;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 8:
	            localctx = new VARDEC_ALIAS_BITContext(this, localctx);
	            this.enterOuterAlt(localctx, 8);
	            this.state = 187;
	            this.match(tamvikCReportingParser.ALIAS);
	            this.state = 188;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 189;
	            this.match(tamvikCReportingParser.AS);
	            this.state = 190;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 192;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===51) {
	                this.state = 191;
	                this.array();
	            }

	            this.state = 194;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 195;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 196;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 9:
	            localctx = new SLAVEDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 9);
	            this.state = 197;
	            this.match(tamvikCReportingParser.SLAVE);
	            this.state = 198;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 199;
	            this.paramList();
	            this.state = 200;
	            this.match(tamvikCReportingParser.RPAREN);
	            this.state = 201;
	            this.match(tamvikCReportingParser.LBRACE);
	            this.state = 203; 
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            do {
	                this.state = 202;
	                this.queryDecl();
	                this.state = 205; 
	                this._errHandler.sync(this);
	                _la = this._input.LA(1);
	            } while(((((_la - 21)) & ~0x1f) === 0 && ((1 << (_la - 21)) & 7967) !== 0));
	            this.state = 207;
	            this.match(tamvikCReportingParser.RBRACE);
	            break;

	        case 10:
	            localctx = new FUNCDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 10);
	            this.state = 209;
	            this.match(tamvikCReportingParser.FUNCSTATEMENT);
	            this.state = 210;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 211;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 213;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if((((_la) & ~0x1f) === 0 && ((1 << _la) & 65011712) !== 0)) {
	                this.state = 212;
	                this.funcParamDeclList();
	            }

	            this.state = 215;
	            this.match(tamvikCReportingParser.RPAREN);
	            this.state = 216;
	            this.funcBlockStatement();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	varDeclList() {
	    let localctx = new VarDeclListContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 4, tamvikCReportingParser.RULE_varDeclList);
	    try {
	        this.state = 223;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,17,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new VARDECLIST_SINGLEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 219;
	            this.match(tamvikCReportingParser.VARID);
	            break;

	        case 2:
	            localctx = new VARDECLIST_MULTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 220;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 221;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 222;
	            this.varDeclList();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	number() {
	    let localctx = new NumberContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 6, tamvikCReportingParser.RULE_number);
	    var _la = 0;
	    try {
	        this.state = 228;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 54:
	        case 55:
	        case 56:
	            localctx = new NUMBER_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 225;
	            _la = this._input.LA(1);
	            if(!(((((_la - 54)) & ~0x1f) === 0 && ((1 << (_la - 54)) & 7) !== 0))) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;
	        case 43:
	            localctx = new NEGATIVE_NUMBER_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 226;
	            this.match(tamvikCReportingParser.MINUS);
	            this.state = 227;
	            _la = this._input.LA(1);
	            if(!(((((_la - 54)) & ~0x1f) === 0 && ((1 << (_la - 54)) & 7) !== 0))) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;
	        default:
	            throw new antlr4.error.NoViableAltException(this);
	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	array() {
	    let localctx = new ArrayContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 8, tamvikCReportingParser.RULE_array);
	    try {
	        this.state = 256;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,19,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new ARRAY_1D_LITERALContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 230;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 231;
	            this.match(tamvikCReportingParser.DECLITERAL);
	            this.state = 232;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 2:
	            localctx = new ARRAY_1D_CONSTANTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 233;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 234;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 235;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 3:
	            localctx = new ARRAY_2D_LITERAL_LITERALContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 236;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 237;
	            this.match(tamvikCReportingParser.DECLITERAL);
	            this.state = 238;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 239;
	            this.match(tamvikCReportingParser.DECLITERAL);
	            this.state = 240;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 4:
	            localctx = new ARRAY_2D_CONSTANT_CONSTANTContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 241;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 242;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 243;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 244;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 245;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 5:
	            localctx = new ARRAY_2D_LITERAL_CONSTANTContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 246;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 247;
	            this.match(tamvikCReportingParser.DECLITERAL);
	            this.state = 248;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 249;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 250;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 6:
	            localctx = new ARRAY_2D_CONSTANT_LITERALContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 251;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 252;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 253;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 254;
	            this.match(tamvikCReportingParser.DECLITERAL);
	            this.state = 255;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	storage() {
	    let localctx = new StorageContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 10, tamvikCReportingParser.RULE_storage);
	    try {
	        localctx = new STORAGEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 258;
	        this.match(tamvikCReportingParser.STATIC);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	class_() {
	    let localctx = new ClassContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 12, tamvikCReportingParser.RULE_class);
	    try {
	        this.state = 264;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 30:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 260;
	            this.match(tamvikCReportingParser.TELEMETRY);
	            break;
	        case 31:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 261;
	            this.match(tamvikCReportingParser.ATTRIBUTE);
	            break;
	        case 32:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 262;
	            this.match(tamvikCReportingParser.SHARED);
	            break;
	        case 33:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 263;
	            this.match(tamvikCReportingParser.CALENDAR);
	            break;
	        default:
	            throw new antlr4.error.NoViableAltException(this);
	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	type() {
	    let localctx = new TypeContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 14, tamvikCReportingParser.RULE_type);
	    try {
	        this.state = 271;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 21:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 266;
	            this.match(tamvikCReportingParser.INT);
	            break;
	        case 22:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 267;
	            this.match(tamvikCReportingParser.UINT);
	            break;
	        case 23:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 268;
	            this.match(tamvikCReportingParser.LONG);
	            break;
	        case 24:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 269;
	            this.match(tamvikCReportingParser.ULONG);
	            break;
	        case 25:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 270;
	            this.match(tamvikCReportingParser.FLOAT);
	            break;
	        default:
	            throw new antlr4.error.NoViableAltException(this);
	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	queryDecl() {
	    let localctx = new QueryDeclContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 16, tamvikCReportingParser.RULE_queryDecl);
	    var _la = 0;
	    try {
	        this.state = 304;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,26,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new QUERYDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 274;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 273;
	                this.storage();
	            }

	            this.state = 277;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 276;
	                this.class_();
	            }

	            this.state = 279;
	            this.type();
	            this.state = 280;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 281;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 282;
	            this.match(tamvikCReportingParser.QUERY);
	            this.state = 283;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 284;
	            this.paramList();
	            this.state = 285;
	            this.match(tamvikCReportingParser.RPAREN);
	            this.state = 286;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 2:
	            localctx = new QUERYDEC_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 289;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 288;
	                this.storage();
	            }

	            this.state = 292;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 291;
	                this.class_();
	            }

	            this.state = 294;
	            this.type();
	            this.state = 295;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 296;
	            this.array();
	            this.state = 297;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 298;
	            this.match(tamvikCReportingParser.QUERY);
	            this.state = 299;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 300;
	            this.paramList();
	            this.state = 301;
	            this.match(tamvikCReportingParser.RPAREN);
	            this.state = 302;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	constParam() {
	    let localctx = new ConstParamContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 18, tamvikCReportingParser.RULE_constParam);
	    var _la = 0;
	    try {
	        this.state = 312;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 43:
	        case 54:
	        case 55:
	        case 56:
	        case 57:
	            this.enterOuterAlt(localctx, 1);
	            this.state = 307;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===43) {
	                this.state = 306;
	                this.match(tamvikCReportingParser.MINUS);
	            }

	            this.state = 309;
	            _la = this._input.LA(1);
	            if(!(((((_la - 54)) & ~0x1f) === 0 && ((1 << (_la - 54)) & 15) !== 0))) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;
	        case 53:
	            this.enterOuterAlt(localctx, 2);
	            this.state = 310;
	            this.match(tamvikCReportingParser.IPLITERAL);
	            break;
	        case 58:
	            this.enterOuterAlt(localctx, 3);
	            this.state = 311;
	            this.match(tamvikCReportingParser.MACLITERAL);
	            break;
	        default:
	            throw new antlr4.error.NoViableAltException(this);
	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	paramList() {
	    let localctx = new ParamListContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 20, tamvikCReportingParser.RULE_paramList);
	    try {
	        this.state = 319;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,29,this._ctx);
	        switch(la_) {
	        case 1:
	            this.enterOuterAlt(localctx, 1);
	            this.state = 314;
	            this.constParam();
	            this.state = 315;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 316;
	            this.paramList();
	            break;

	        case 2:
	            this.enterOuterAlt(localctx, 2);
	            this.state = 318;
	            this.constParam();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	assignment() {
	    let localctx = new AssignmentContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 22, tamvikCReportingParser.RULE_assignment);
	    var _la = 0;
	    try {
	        this.state = 388;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,30,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new ASSIGNMENT_VARContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 321;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 322;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 323;
	            this.expression1();
	            break;

	        case 2:
	            localctx = new ASSIGNMENT_COMPOUND_VARContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 324;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 325;
	            _la = this._input.LA(1);
	            if(!((((_la) & ~0x1f) === 0 && ((1 << _la) & 508) !== 0) || _la===43)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 326;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 327;
	            this.expression1();
	            break;

	        case 3:
	            localctx = new ASSIGNMENT_VARBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 328;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 329;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 330;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 331;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 332;
	            this.expression1();
	            break;

	        case 4:
	            localctx = new ASSIGNMENT_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 333;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 334;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 335;
	            this.expression1();
	            this.state = 336;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 337;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 338;
	            this.expression2();
	            break;

	        case 5:
	            localctx = new ASSIGNMENT_COMPOUND_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 340;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 341;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 342;
	            this.expression1();
	            this.state = 343;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 344;
	            _la = this._input.LA(1);
	            if(!((((_la) & ~0x1f) === 0 && ((1 << _la) & 508) !== 0) || _la===43)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 345;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 346;
	            this.expression2();
	            break;

	        case 6:
	            localctx = new ASSIGNMENT_ARRAY2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 348;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 349;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 350;
	            this.expression1();
	            this.state = 351;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 352;
	            this.expression2();
	            this.state = 353;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 354;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 355;
	            this.expression3();
	            break;

	        case 7:
	            localctx = new ASSIGNMENT_COMPOUND_ARRAY2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 7);
	            this.state = 357;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 358;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 359;
	            this.expression1();
	            this.state = 360;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 361;
	            this.expression2();
	            this.state = 362;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 363;
	            _la = this._input.LA(1);
	            if(!((((_la) & ~0x1f) === 0 && ((1 << _la) & 508) !== 0) || _la===43)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 364;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 365;
	            this.expression3();
	            break;

	        case 8:
	            localctx = new ASSIGNMENT_ARRAYBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 8);
	            this.state = 367;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 368;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 369;
	            this.expression1();
	            this.state = 370;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 371;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 372;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 373;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 374;
	            this.expression2();
	            break;

	        case 9:
	            localctx = new ASSIGNMENT_ARRAYBIT2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 9);
	            this.state = 376;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 377;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 378;
	            this.expression1();
	            this.state = 379;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 380;
	            this.expression2();
	            this.state = 381;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 382;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 383;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 384;
	            this.match(tamvikCReportingParser.ASSIGN);
	            this.state = 385;
	            this.expression3();
	            break;

	        case 10:
	            localctx = new ASSIGNMENT_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 10);
	            this.state = 387;
	            this.increment();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	expression1() {
	    let localctx = new Expression1Context(this, this._ctx, this.state);
	    this.enterRule(localctx, 24, tamvikCReportingParser.RULE_expression1);
	    try {
	        localctx = new EXPRESSION1Context(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 390;
	        this.expression(0);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	expression2() {
	    let localctx = new Expression2Context(this, this._ctx, this.state);
	    this.enterRule(localctx, 26, tamvikCReportingParser.RULE_expression2);
	    try {
	        localctx = new EXPRESSION2Context(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 392;
	        this.expression(0);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	expression3() {
	    let localctx = new Expression3Context(this, this._ctx, this.state);
	    this.enterRule(localctx, 28, tamvikCReportingParser.RULE_expression3);
	    try {
	        localctx = new EXPRESSION3Context(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 394;
	        this.expression(0);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}


	expression(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new ExpressionContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 30;
	    this.enterRecursionRule(localctx, 30, tamvikCReportingParser.RULE_expression, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new OR_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 397;
	        this.op_and(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 404;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,31,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new OR_EXPRESSIONContext(this, new ExpressionContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_expression);
	                this.state = 399;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 400;
	                this.match(tamvikCReportingParser.T__8);
	                this.state = 401;
	                this.op_and(0); 
	            }
	            this.state = 406;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,31,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_and(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_andContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 32;
	    this.enterRecursionRule(localctx, 32, tamvikCReportingParser.RULE_op_and, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new AND_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 408;
	        this.op_binor(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 415;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,32,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new AND_EXPRESSIONContext(this, new Op_andContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_and);
	                this.state = 410;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 411;
	                this.match(tamvikCReportingParser.T__9);
	                this.state = 412;
	                this.op_binor(0); 
	            }
	            this.state = 417;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,32,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_binor(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_binorContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 34;
	    this.enterRecursionRule(localctx, 34, tamvikCReportingParser.RULE_op_binor, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new BINOR_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 419;
	        this.op_binxor(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 426;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,33,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new BINOR_EXPRESSIONContext(this, new Op_binorContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_binor);
	                this.state = 421;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 422;
	                this.match(tamvikCReportingParser.T__5);
	                this.state = 423;
	                this.op_binxor(0); 
	            }
	            this.state = 428;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,33,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_binxor(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_binxorContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 36;
	    this.enterRecursionRule(localctx, 36, tamvikCReportingParser.RULE_op_binxor, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new BINEXOR_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 430;
	        this.op_binand(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 437;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,34,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new BINEXOR_EXPRESSIONContext(this, new Op_binxorContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_binxor);
	                this.state = 432;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 433;
	                this.match(tamvikCReportingParser.T__7);
	                this.state = 434;
	                this.op_binand(0); 
	            }
	            this.state = 439;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,34,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_binand(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_binandContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 38;
	    this.enterRecursionRule(localctx, 38, tamvikCReportingParser.RULE_op_binand, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new BINAND_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 441;
	        this.op_equate(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 448;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,35,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new BINAND_EXPRESSIONContext(this, new Op_binandContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_binand);
	                this.state = 443;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 444;
	                this.match(tamvikCReportingParser.T__6);
	                this.state = 445;
	                this.op_equate(0); 
	            }
	            this.state = 450;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,35,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_equate(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_equateContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 40;
	    this.enterRecursionRule(localctx, 40, tamvikCReportingParser.RULE_op_equate, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new EQ_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 452;
	        this.op_compare(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 462;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,37,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 460;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,36,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new EQ_EXPRESSIONContext(this, new Op_equateContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_equate);
	                    this.state = 454;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 455;
	                    this.match(tamvikCReportingParser.T__10);
	                    this.state = 456;
	                    this.op_compare(0);
	                    break;

	                case 2:
	                    localctx = new NEQ_EXPRESSIONContext(this, new Op_equateContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_equate);
	                    this.state = 457;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 458;
	                    this.match(tamvikCReportingParser.T__11);
	                    this.state = 459;
	                    this.op_compare(0);
	                    break;

	                } 
	            }
	            this.state = 464;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,37,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_compare(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_compareContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 42;
	    this.enterRecursionRule(localctx, 42, tamvikCReportingParser.RULE_op_compare, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new COMPARE_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 466;
	        this.op_add(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 482;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,39,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 480;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,38,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new COMPARE_LT_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_compare);
	                    this.state = 468;
	                    if (!( this.precpred(this._ctx, 5))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 5)");
	                    }
	                    this.state = 469;
	                    this.match(tamvikCReportingParser.T__12);
	                    this.state = 470;
	                    this.op_add(0);
	                    break;

	                case 2:
	                    localctx = new COMPARE_GT_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_compare);
	                    this.state = 471;
	                    if (!( this.precpred(this._ctx, 4))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 4)");
	                    }
	                    this.state = 472;
	                    this.match(tamvikCReportingParser.T__13);
	                    this.state = 473;
	                    this.op_add(0);
	                    break;

	                case 3:
	                    localctx = new COMPARE_LTE_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_compare);
	                    this.state = 474;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 475;
	                    this.match(tamvikCReportingParser.T__14);
	                    this.state = 476;
	                    this.op_add(0);
	                    break;

	                case 4:
	                    localctx = new COMPARE_GTE_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_compare);
	                    this.state = 477;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 478;
	                    this.match(tamvikCReportingParser.T__15);
	                    this.state = 479;
	                    this.op_add(0);
	                    break;

	                } 
	            }
	            this.state = 484;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,39,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_add(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_addContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 44;
	    this.enterRecursionRule(localctx, 44, tamvikCReportingParser.RULE_op_add, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new ADD_EXITContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 486;
	        this.op_mult(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 496;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,41,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 494;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,40,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new ADD_EXPRESSIONContext(this, new Op_addContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_add);
	                    this.state = 488;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 489;
	                    this.match(tamvikCReportingParser.T__1);
	                    this.state = 490;
	                    this.op_mult(0);
	                    break;

	                case 2:
	                    localctx = new SUB_EXPRESSIONContext(this, new Op_addContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_add);
	                    this.state = 491;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 492;
	                    this.match(tamvikCReportingParser.MINUS);
	                    this.state = 493;
	                    this.op_mult(0);
	                    break;

	                } 
	            }
	            this.state = 498;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,41,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}


	op_mult(_p) {
		if(_p===undefined) {
		    _p = 0;
		}
	    const _parentctx = this._ctx;
	    const _parentState = this.state;
	    let localctx = new Op_multContext(this, this._ctx, _parentState);
	    let _prevctx = localctx;
	    const _startState = 46;
	    this.enterRecursionRule(localctx, 46, tamvikCReportingParser.RULE_op_mult, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new MULT_EXITContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 500;
	        this.op_unary();
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 513;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,43,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 511;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,42,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new MULT_EXPRESSIONContext(this, new Op_multContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_mult);
	                    this.state = 502;
	                    if (!( this.precpred(this._ctx, 4))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 4)");
	                    }
	                    this.state = 503;
	                    this.match(tamvikCReportingParser.T__2);
	                    this.state = 504;
	                    this.op_unary();
	                    break;

	                case 2:
	                    localctx = new DIV_EXPRESSIONContext(this, new Op_multContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_mult);
	                    this.state = 505;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 506;
	                    this.match(tamvikCReportingParser.T__3);
	                    this.state = 507;
	                    this.op_unary();
	                    break;

	                case 3:
	                    localctx = new MOD_EXPRESSIONContext(this, new Op_multContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCReportingParser.RULE_op_mult);
	                    this.state = 508;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 509;
	                    this.match(tamvikCReportingParser.T__4);
	                    this.state = 510;
	                    this.op_unary();
	                    break;

	                } 
	            }
	            this.state = 515;
	            this._errHandler.sync(this);
	            _alt = this._interp.adaptivePredict(this._input,43,this._ctx);
	        }

	    } catch( error) {
	        if(error instanceof antlr4.error.RecognitionException) {
		        localctx.exception = error;
		        this._errHandler.reportError(this, error);
		        this._errHandler.recover(this, error);
		    } else {
		    	throw error;
		    }
	    } finally {
	        this.unrollRecursionContexts(_parentctx)
	    }
	    return localctx;
	}



	op_unary() {
	    let localctx = new Op_unaryContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 48, tamvikCReportingParser.RULE_op_unary);
	    try {
	        this.state = 523;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,44,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new UNARY_NOT_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 516;
	            this.match(tamvikCReportingParser.T__16);
	            this.state = 517;
	            this.op_unary();
	            break;

	        case 2:
	            localctx = new UNARY_NEG_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 518;
	            this.match(tamvikCReportingParser.T__17);
	            this.state = 519;
	            this.op_unary();
	            break;

	        case 3:
	            localctx = new UNARY_MINUS_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 520;
	            this.match(tamvikCReportingParser.MINUS);
	            this.state = 521;
	            this.op_unary();
	            break;

	        case 4:
	            localctx = new UNARY_EXPRESSION_EMPTYContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 522;
	            this.value();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	value() {
	    let localctx = new ValueContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 50, tamvikCReportingParser.RULE_value);
	    var _la = 0;
	    try {
	        this.state = 564;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,45,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new VALUE_EXPRESSION_VARContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 525;
	            this.match(tamvikCReportingParser.VARID);
	            break;

	        case 2:
	            localctx = new VALUE_EXPRESSION_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 526;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 527;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 528;
	            this.expression1();
	            this.state = 529;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 3:
	            localctx = new VALUE_EXPRESSION_ARRAY2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 531;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 532;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 533;
	            this.expression1();
	            this.state = 534;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 535;
	            this.expression2();
	            this.state = 536;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 4:
	            localctx = new VALUE_EXPRESSION_VARBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 538;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 539;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 540;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;

	        case 5:
	            localctx = new VALUE_EXPRESSION_ARRAYBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 541;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 542;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 543;
	            this.expression1();
	            this.state = 544;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 545;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 546;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;

	        case 6:
	            localctx = new VALUE_EXPRESSION_ARRAYBIT2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 548;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 549;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 550;
	            this.expression1();
	            this.state = 551;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 552;
	            this.expression2();
	            this.state = 553;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 554;
	            this.match(tamvikCReportingParser.T__0);
	            this.state = 555;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;

	        case 7:
	            localctx = new VALUE_EXPRESSION_FUNCTIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 7);
	            this.state = 557;
	            this.function_();
	            break;

	        case 8:
	            localctx = new VALUE_EXPRESSION_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 8);
	            this.state = 558;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 559;
	            this.expression(0);
	            this.state = 560;
	            this.match(tamvikCReportingParser.RPAREN);
	            break;

	        case 9:
	            localctx = new VALUE_EXPRESSION_NUMBERContext(this, localctx);
	            this.enterOuterAlt(localctx, 9);
	            this.state = 562;
	            this.number();
	            break;

	        case 10:
	            localctx = new VALUE_EXPRESSION_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 10);
	            this.state = 563;
	            this.increment();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	increment() {
	    let localctx = new IncrementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 52, tamvikCReportingParser.RULE_increment);
	    var _la = 0;
	    try {
	        this.state = 598;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,46,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new VAR_POST_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 566;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 567;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;

	        case 2:
	            localctx = new ARRAY_POST_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 568;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 569;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 570;
	            this.expression1();
	            this.state = 571;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 572;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;

	        case 3:
	            localctx = new ARRAY2D_POST_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 574;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 575;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 576;
	            this.expression1();
	            this.state = 577;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 578;
	            this.expression2();
	            this.state = 579;
	            this.match(tamvikCReportingParser.RBRACK);
	            this.state = 580;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            break;

	        case 4:
	            localctx = new VAR_PRE_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 582;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 583;
	            this.match(tamvikCReportingParser.VARID);
	            break;

	        case 5:
	            localctx = new ARRAY_PRE_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 584;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 585;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 586;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 587;
	            this.expression1();
	            this.state = 588;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        case 6:
	            localctx = new ARRAY2D_PRE_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 590;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 591;
	            this.match(tamvikCReportingParser.VARID);
	            this.state = 592;
	            this.match(tamvikCReportingParser.LBRACK);
	            this.state = 593;
	            this.expression1();
	            this.state = 594;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 595;
	            this.expression2();
	            this.state = 596;
	            this.match(tamvikCReportingParser.RBRACK);
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	statement() {
	    let localctx = new StatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 54, tamvikCReportingParser.RULE_statement);
	    var _la = 0;
	    try {
	        this.state = 613;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,48,this._ctx);
	        switch(la_) {
	        case 1:
	            this.enterOuterAlt(localctx, 1);
	            this.state = 600;
	            this.assignment();
	            this.state = 602; 
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            do {
	                this.state = 601;
	                this.match(tamvikCReportingParser.SEMI);
	                this.state = 604; 
	                this._errHandler.sync(this);
	                _la = this._input.LA(1);
	            } while(_la===44);
	            break;

	        case 2:
	            this.enterOuterAlt(localctx, 2);
	            this.state = 606;
	            this.functionStatement();
	            break;

	        case 3:
	            this.enterOuterAlt(localctx, 3);
	            this.state = 607;
	            this.ifStatement();
	            break;

	        case 4:
	            this.enterOuterAlt(localctx, 4);
	            this.state = 608;
	            this.whileStatement();
	            break;

	        case 5:
	            this.enterOuterAlt(localctx, 5);
	            this.state = 609;
	            this.forStatement();
	            break;

	        case 6:
	            this.enterOuterAlt(localctx, 6);
	            this.state = 610;
	            this.taskStatement();
	            break;

	        case 7:
	            this.enterOuterAlt(localctx, 7);
	            this.state = 611;
	            this.blockStatement();
	            break;

	        case 8:
	            this.enterOuterAlt(localctx, 8);
	            this.state = 612;
	            this.returnStatement();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	functionStatement() {
	    let localctx = new FunctionStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 56, tamvikCReportingParser.RULE_functionStatement);
	    var _la = 0;
	    try {
	        localctx = new FUNCTION_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 615;
	        this.function_();
	        this.state = 617; 
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        do {
	            this.state = 616;
	            this.match(tamvikCReportingParser.SEMI);
	            this.state = 619; 
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        } while(_la===44);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	function_() {
	    let localctx = new FunctionContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 58, tamvikCReportingParser.RULE_function);
	    try {
	        localctx = new FUNCTIONContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 621;
	        this.match(tamvikCReportingParser.VARID);
	        this.state = 622;
	        this.match(tamvikCReportingParser.LPAREN);
	        this.state = 623;
	        this.functionParams();
	        this.state = 624;
	        this.match(tamvikCReportingParser.RPAREN);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	functionParams() {
	    let localctx = new FunctionParamsContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 60, tamvikCReportingParser.RULE_functionParams);
	    try {
	        this.state = 632;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,50,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new FUNCTION_PARAM_SINGLEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 626;
	            this.paramExpression();
	            break;

	        case 2:
	            localctx = new FUNCTION_PARAM_LISTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 627;
	            this.paramExpression();
	            this.state = 628;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 629;
	            this.functionParams();
	            break;

	        case 3:
	            localctx = new FUNCTION_PARAM_EMPTYContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);

	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	paramExpression() {
	    let localctx = new ParamExpressionContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 62, tamvikCReportingParser.RULE_paramExpression);
	    try {
	        localctx = new FUNCTION_PARAMETERContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 634;
	        this.expression1();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	ifStatement() {
	    let localctx = new IfStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 64, tamvikCReportingParser.RULE_ifStatement);
	    try {
	        this.state = 650;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,51,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new IF_STATEMENT_WITHOUT_ELSEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 636;
	            this.match(tamvikCReportingParser.IFSTATEMENT);
	            this.state = 637;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 638;
	            this.ifExpressionWOE();
	            this.state = 639;
	            this.match(tamvikCReportingParser.RPAREN);
	            this.state = 640;
	            this.thenStatementWOE();
	            break;

	        case 2:
	            localctx = new IF_STATEMENT_WITH_ELSEContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 642;
	            this.match(tamvikCReportingParser.IFSTATEMENT);
	            this.state = 643;
	            this.match(tamvikCReportingParser.LPAREN);
	            this.state = 644;
	            this.ifExpressionWE();
	            this.state = 645;
	            this.match(tamvikCReportingParser.RPAREN);
	            this.state = 646;
	            this.thenStatementWE();
	            this.state = 647;
	            this.match(tamvikCReportingParser.ELSESTATEMENT);
	            this.state = 648;
	            this.elseStatement();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	ifExpressionWOE() {
	    let localctx = new IfExpressionWOEContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 66, tamvikCReportingParser.RULE_ifExpressionWOE);
	    try {
	        localctx = new IF_EXPRESSION_WITHOUT_ELSEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 652;
	        this.expression1();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	thenStatementWOE() {
	    let localctx = new ThenStatementWOEContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 68, tamvikCReportingParser.RULE_thenStatementWOE);
	    try {
	        localctx = new THEN_STATEMENT_WITHOUT_ELSEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 654;
	        this.statement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	ifExpressionWE() {
	    let localctx = new IfExpressionWEContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 70, tamvikCReportingParser.RULE_ifExpressionWE);
	    try {
	        localctx = new IF_EXPRESSION_WITH_ELSEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 656;
	        this.expression1();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	thenStatementWE() {
	    let localctx = new ThenStatementWEContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 72, tamvikCReportingParser.RULE_thenStatementWE);
	    try {
	        localctx = new THEN_STATEMENT_WITH_ELSEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 658;
	        this.statement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	elseStatement() {
	    let localctx = new ElseStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 74, tamvikCReportingParser.RULE_elseStatement);
	    try {
	        localctx = new ELSE_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 660;
	        this.statement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	whileStatement() {
	    let localctx = new WhileStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 76, tamvikCReportingParser.RULE_whileStatement);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 662;
	        this.match(tamvikCReportingParser.WHILESTATEMENT);
	        this.state = 663;
	        this.match(tamvikCReportingParser.LPAREN);
	        this.state = 664;
	        this.whileExpression();
	        this.state = 665;
	        this.match(tamvikCReportingParser.RPAREN);
	        this.state = 666;
	        this.whileThenStatement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	whileExpression() {
	    let localctx = new WhileExpressionContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 78, tamvikCReportingParser.RULE_whileExpression);
	    try {
	        localctx = new WHILE_EXPRESSIONContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 668;
	        this.expression1();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	whileThenStatement() {
	    let localctx = new WhileThenStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 80, tamvikCReportingParser.RULE_whileThenStatement);
	    try {
	        localctx = new WHILE_THEN_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 670;
	        this.statement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	forStatement() {
	    let localctx = new ForStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 82, tamvikCReportingParser.RULE_forStatement);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 672;
	        this.match(tamvikCReportingParser.FORSTATEMENT);
	        this.state = 673;
	        this.match(tamvikCReportingParser.LPAREN);
	        this.state = 674;
	        this.forAssignment();
	        this.state = 675;
	        this.match(tamvikCReportingParser.SEMI);
	        this.state = 676;
	        this.forExpression();
	        this.state = 677;
	        this.match(tamvikCReportingParser.SEMI);
	        this.state = 678;
	        this.forUpdateAssignment();
	        this.state = 679;
	        this.match(tamvikCReportingParser.RPAREN);
	        this.state = 680;
	        this.forThenStatement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	forAssignment() {
	    let localctx = new ForAssignmentContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 84, tamvikCReportingParser.RULE_forAssignment);
	    try {
	        localctx = new FOR_ASSIGNMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 682;
	        this.assignment();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	forExpression() {
	    let localctx = new ForExpressionContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 86, tamvikCReportingParser.RULE_forExpression);
	    try {
	        localctx = new FOR_EXPRESSIONContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 684;
	        this.expression1();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	forUpdateAssignment() {
	    let localctx = new ForUpdateAssignmentContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 88, tamvikCReportingParser.RULE_forUpdateAssignment);
	    try {
	        localctx = new FOR_UPDATEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 686;
	        this.assignment();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	forThenStatement() {
	    let localctx = new ForThenStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 90, tamvikCReportingParser.RULE_forThenStatement);
	    try {
	        localctx = new FOR_THEN_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 688;
	        this.statement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	taskStatement() {
	    let localctx = new TaskStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 92, tamvikCReportingParser.RULE_taskStatement);
	    try {
	        localctx = new TASK_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 690;
	        this.match(tamvikCReportingParser.TASKSTATEMENT);
	        this.state = 691;
	        this.blockStatement();
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	blockStatement() {
	    let localctx = new BlockStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 94, tamvikCReportingParser.RULE_blockStatement);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 693;
	        this.match(tamvikCReportingParser.LBRACE);
	        this.state = 697;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        while(_la===19 || _la===20 || ((((_la - 34)) & ~0x1f) === 0 && ((1 << (_la - 34)) & 8392797) !== 0)) {
	            this.state = 694;
	            this.statement();
	            this.state = 699;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        }
	        this.state = 700;
	        this.match(tamvikCReportingParser.RBRACE);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	funcBlockStatement() {
	    let localctx = new FuncBlockStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 96, tamvikCReportingParser.RULE_funcBlockStatement);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 702;
	        this.match(tamvikCReportingParser.LBRACE);
	        this.state = 708;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        while((((_la) & ~0x1f) === 0 && ((1 << _la) & 4026007552) !== 0) || ((((_la - 32)) & ~0x1f) === 0 && ((1 << (_la - 32)) & 33571831) !== 0)) {
	            this.state = 706;
	            this._errHandler.sync(this);
	            var la_ = this._interp.adaptivePredict(this._input,53,this._ctx);
	            switch(la_) {
	            case 1:
	                this.state = 703;
	                this.declStatement();
	                break;

	            case 2:
	                this.state = 704;
	                this.statement();
	                break;

	            case 3:
	                this.state = 705;
	                this.returnStatement();
	                break;

	            }
	            this.state = 710;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        }
	        this.state = 711;
	        this.match(tamvikCReportingParser.RBRACE);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	funcParamDecl() {
	    let localctx = new FuncParamDeclContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 98, tamvikCReportingParser.RULE_funcParamDecl);
	    try {
	        localctx = new FUNC_PARAM_DECLContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 713;
	        this.type();
	        this.state = 714;
	        this.match(tamvikCReportingParser.VARID);
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	funcParamDeclList() {
	    let localctx = new FuncParamDeclListContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 100, tamvikCReportingParser.RULE_funcParamDeclList);
	    try {
	        this.state = 721;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,55,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new FUNC_PARAM_DECL_SINGLEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 716;
	            this.funcParamDecl();
	            break;

	        case 2:
	            localctx = new FUNC_PARAM_DECL_LISTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 717;
	            this.funcParamDecl();
	            this.state = 718;
	            this.match(tamvikCReportingParser.COMMA);
	            this.state = 719;
	            this.funcParamDeclList();
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}



	returnStatement() {
	    let localctx = new ReturnStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 102, tamvikCReportingParser.RULE_returnStatement);
	    try {
	        this.state = 729;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,56,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new RETURN_WITH_VALUEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 723;
	            this.match(tamvikCReportingParser.RETURNSTATEMENT);
	            this.state = 724;
	            this.expression1();
	            this.state = 725;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        case 2:
	            localctx = new RETURN_VOIDContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 727;
	            this.match(tamvikCReportingParser.RETURNSTATEMENT);
	            this.state = 728;
	            this.match(tamvikCReportingParser.SEMI);
	            break;

	        }
	    } catch (re) {
	    	if(re instanceof antlr4.error.RecognitionException) {
		        localctx.exception = re;
		        this._errHandler.reportError(this, re);
		        this._errHandler.recover(this, re);
		    } else {
		    	throw re;
		    }
	    } finally {
	        this.exitRule();
	    }
	    return localctx;
	}


}

tamvikCReportingParser.EOF = antlr4.Token.EOF;
tamvikCReportingParser.T__0 = 1;
tamvikCReportingParser.T__1 = 2;
tamvikCReportingParser.T__2 = 3;
tamvikCReportingParser.T__3 = 4;
tamvikCReportingParser.T__4 = 5;
tamvikCReportingParser.T__5 = 6;
tamvikCReportingParser.T__6 = 7;
tamvikCReportingParser.T__7 = 8;
tamvikCReportingParser.T__8 = 9;
tamvikCReportingParser.T__9 = 10;
tamvikCReportingParser.T__10 = 11;
tamvikCReportingParser.T__11 = 12;
tamvikCReportingParser.T__12 = 13;
tamvikCReportingParser.T__13 = 14;
tamvikCReportingParser.T__14 = 15;
tamvikCReportingParser.T__15 = 16;
tamvikCReportingParser.T__16 = 17;
tamvikCReportingParser.T__17 = 18;
tamvikCReportingParser.T__18 = 19;
tamvikCReportingParser.T__19 = 20;
tamvikCReportingParser.INT = 21;
tamvikCReportingParser.UINT = 22;
tamvikCReportingParser.LONG = 23;
tamvikCReportingParser.ULONG = 24;
tamvikCReportingParser.FLOAT = 25;
tamvikCReportingParser.CONST = 26;
tamvikCReportingParser.ALIAS = 27;
tamvikCReportingParser.AS = 28;
tamvikCReportingParser.STATIC = 29;
tamvikCReportingParser.TELEMETRY = 30;
tamvikCReportingParser.ATTRIBUTE = 31;
tamvikCReportingParser.SHARED = 32;
tamvikCReportingParser.CALENDAR = 33;
tamvikCReportingParser.IFSTATEMENT = 34;
tamvikCReportingParser.ELSESTATEMENT = 35;
tamvikCReportingParser.WHILESTATEMENT = 36;
tamvikCReportingParser.FORSTATEMENT = 37;
tamvikCReportingParser.TASKSTATEMENT = 38;
tamvikCReportingParser.FUNCSTATEMENT = 39;
tamvikCReportingParser.RETURNSTATEMENT = 40;
tamvikCReportingParser.SLAVE = 41;
tamvikCReportingParser.QUERY = 42;
tamvikCReportingParser.MINUS = 43;
tamvikCReportingParser.SEMI = 44;
tamvikCReportingParser.COMMA = 45;
tamvikCReportingParser.LBRACE = 46;
tamvikCReportingParser.RBRACE = 47;
tamvikCReportingParser.LPAREN = 48;
tamvikCReportingParser.RPAREN = 49;
tamvikCReportingParser.ASSIGN = 50;
tamvikCReportingParser.LBRACK = 51;
tamvikCReportingParser.RBRACK = 52;
tamvikCReportingParser.IPLITERAL = 53;
tamvikCReportingParser.DECLITERAL = 54;
tamvikCReportingParser.FLOATLITERAL = 55;
tamvikCReportingParser.HEXLITERAL = 56;
tamvikCReportingParser.VARID = 57;
tamvikCReportingParser.MACLITERAL = 58;
tamvikCReportingParser.WS = 59;
tamvikCReportingParser.LINE_COMMENT = 60;
tamvikCReportingParser.BLOCK_COMMENT = 61;

tamvikCReportingParser.RULE_program = 0;
tamvikCReportingParser.RULE_declStatement = 1;
tamvikCReportingParser.RULE_varDeclList = 2;
tamvikCReportingParser.RULE_number = 3;
tamvikCReportingParser.RULE_array = 4;
tamvikCReportingParser.RULE_storage = 5;
tamvikCReportingParser.RULE_class = 6;
tamvikCReportingParser.RULE_type = 7;
tamvikCReportingParser.RULE_queryDecl = 8;
tamvikCReportingParser.RULE_constParam = 9;
tamvikCReportingParser.RULE_paramList = 10;
tamvikCReportingParser.RULE_assignment = 11;
tamvikCReportingParser.RULE_expression1 = 12;
tamvikCReportingParser.RULE_expression2 = 13;
tamvikCReportingParser.RULE_expression3 = 14;
tamvikCReportingParser.RULE_expression = 15;
tamvikCReportingParser.RULE_op_and = 16;
tamvikCReportingParser.RULE_op_binor = 17;
tamvikCReportingParser.RULE_op_binxor = 18;
tamvikCReportingParser.RULE_op_binand = 19;
tamvikCReportingParser.RULE_op_equate = 20;
tamvikCReportingParser.RULE_op_compare = 21;
tamvikCReportingParser.RULE_op_add = 22;
tamvikCReportingParser.RULE_op_mult = 23;
tamvikCReportingParser.RULE_op_unary = 24;
tamvikCReportingParser.RULE_value = 25;
tamvikCReportingParser.RULE_increment = 26;
tamvikCReportingParser.RULE_statement = 27;
tamvikCReportingParser.RULE_functionStatement = 28;
tamvikCReportingParser.RULE_function = 29;
tamvikCReportingParser.RULE_functionParams = 30;
tamvikCReportingParser.RULE_paramExpression = 31;
tamvikCReportingParser.RULE_ifStatement = 32;
tamvikCReportingParser.RULE_ifExpressionWOE = 33;
tamvikCReportingParser.RULE_thenStatementWOE = 34;
tamvikCReportingParser.RULE_ifExpressionWE = 35;
tamvikCReportingParser.RULE_thenStatementWE = 36;
tamvikCReportingParser.RULE_elseStatement = 37;
tamvikCReportingParser.RULE_whileStatement = 38;
tamvikCReportingParser.RULE_whileExpression = 39;
tamvikCReportingParser.RULE_whileThenStatement = 40;
tamvikCReportingParser.RULE_forStatement = 41;
tamvikCReportingParser.RULE_forAssignment = 42;
tamvikCReportingParser.RULE_forExpression = 43;
tamvikCReportingParser.RULE_forUpdateAssignment = 44;
tamvikCReportingParser.RULE_forThenStatement = 45;
tamvikCReportingParser.RULE_taskStatement = 46;
tamvikCReportingParser.RULE_blockStatement = 47;
tamvikCReportingParser.RULE_funcBlockStatement = 48;
tamvikCReportingParser.RULE_funcParamDecl = 49;
tamvikCReportingParser.RULE_funcParamDeclList = 50;
tamvikCReportingParser.RULE_returnStatement = 51;

class ProgramContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_program;
    }

	EOF() {
	    return this.getToken(tamvikCReportingParser.EOF, 0);
	};

	declStatement = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(DeclStatementContext);
	    } else {
	        return this.getTypedRuleContext(DeclStatementContext,i);
	    }
	};

	statement = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(StatementContext);
	    } else {
	        return this.getTypedRuleContext(StatementContext,i);
	    }
	};


}



class DeclStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_declStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class CONSTDEC_NUMBERContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	CONST() {
	    return this.getToken(tamvikCReportingParser.CONST, 0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	number() {
	    return this.getTypedRuleContext(NumberContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};


}

tamvikCReportingParser.CONSTDEC_NUMBERContext = CONSTDEC_NUMBERContext;

class VARDECContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	varDeclList() {
	    return this.getTypedRuleContext(VarDeclListContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.VARDECContext = VARDECContext;

class VARDEC_ARRAYContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.VARDEC_ARRAYContext = VARDEC_ARRAYContext;

class VARINIT_NUMBERContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	number() {
	    return this.getTypedRuleContext(NumberContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.VARINIT_NUMBERContext = VARINIT_NUMBERContext;

class VARINIT_CONSTContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.VARINIT_CONSTContext = VARINIT_CONSTContext;

class VARINIT_ARRAYContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	LBRACE() {
	    return this.getToken(tamvikCReportingParser.LBRACE, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RBRACE() {
	    return this.getToken(tamvikCReportingParser.RBRACE, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.VARINIT_ARRAYContext = VARINIT_ARRAYContext;

class VARDEC_ALIASContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	ALIAS() {
	    return this.getToken(tamvikCReportingParser.ALIAS, 0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	AS() {
	    return this.getToken(tamvikCReportingParser.AS, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};


}

tamvikCReportingParser.VARDEC_ALIASContext = VARDEC_ALIASContext;

class VARDEC_ALIAS_BITContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	ALIAS() {
	    return this.getToken(tamvikCReportingParser.ALIAS, 0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	AS() {
	    return this.getToken(tamvikCReportingParser.AS, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};


}

tamvikCReportingParser.VARDEC_ALIAS_BITContext = VARDEC_ALIAS_BITContext;

class SLAVEDECContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	SLAVE() {
	    return this.getToken(tamvikCReportingParser.SLAVE, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	LBRACE() {
	    return this.getToken(tamvikCReportingParser.LBRACE, 0);
	};

	RBRACE() {
	    return this.getToken(tamvikCReportingParser.RBRACE, 0);
	};

	queryDecl = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(QueryDeclContext);
	    } else {
	        return this.getTypedRuleContext(QueryDeclContext,i);
	    }
	};


}

tamvikCReportingParser.SLAVEDECContext = SLAVEDECContext;

class FUNCDECContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	FUNCSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.FUNCSTATEMENT, 0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	funcBlockStatement() {
	    return this.getTypedRuleContext(FuncBlockStatementContext,0);
	};

	funcParamDeclList() {
	    return this.getTypedRuleContext(FuncParamDeclListContext,0);
	};


}

tamvikCReportingParser.FUNCDECContext = FUNCDECContext;

class VarDeclListContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_varDeclList;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class VARDECLIST_SINGLEContext extends VarDeclListContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};


}

tamvikCReportingParser.VARDECLIST_SINGLEContext = VARDECLIST_SINGLEContext;

class VARDECLIST_MULTContext extends VarDeclListContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	varDeclList() {
	    return this.getTypedRuleContext(VarDeclListContext,0);
	};


}

tamvikCReportingParser.VARDECLIST_MULTContext = VARDECLIST_MULTContext;

class NumberContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_number;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class NUMBER_EXPRESSIONContext extends NumberContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	FLOATLITERAL() {
	    return this.getToken(tamvikCReportingParser.FLOATLITERAL, 0);
	};

	HEXLITERAL() {
	    return this.getToken(tamvikCReportingParser.HEXLITERAL, 0);
	};


}

tamvikCReportingParser.NUMBER_EXPRESSIONContext = NUMBER_EXPRESSIONContext;

class NEGATIVE_NUMBER_EXPRESSIONContext extends NumberContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	FLOATLITERAL() {
	    return this.getToken(tamvikCReportingParser.FLOATLITERAL, 0);
	};

	HEXLITERAL() {
	    return this.getToken(tamvikCReportingParser.HEXLITERAL, 0);
	};


}

tamvikCReportingParser.NEGATIVE_NUMBER_EXPRESSIONContext = NEGATIVE_NUMBER_EXPRESSIONContext;

class ArrayContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_array;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class ARRAY_1D_LITERALContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_1D_LITERALContext = ARRAY_1D_LITERALContext;

class ARRAY_1D_CONSTANTContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_1D_CONSTANTContext = ARRAY_1D_CONSTANTContext;

class ARRAY_2D_LITERAL_LITERALContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	DECLITERAL = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.DECLITERAL);
	    } else {
	        return this.getToken(tamvikCReportingParser.DECLITERAL, i);
	    }
	};


	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_2D_LITERAL_LITERALContext = ARRAY_2D_LITERAL_LITERALContext;

class ARRAY_2D_CONSTANT_CONSTANTContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_2D_CONSTANT_CONSTANTContext = ARRAY_2D_CONSTANT_CONSTANTContext;

class ARRAY_2D_LITERAL_CONSTANTContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_2D_LITERAL_CONSTANTContext = ARRAY_2D_LITERAL_CONSTANTContext;

class ARRAY_2D_CONSTANT_LITERALContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_2D_CONSTANT_LITERALContext = ARRAY_2D_CONSTANT_LITERALContext;

class StorageContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_storage;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class STORAGEContext extends StorageContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	STATIC() {
	    return this.getToken(tamvikCReportingParser.STATIC, 0);
	};


}

tamvikCReportingParser.STORAGEContext = STORAGEContext;

class ClassContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_class;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class CLASS_DEFContext extends ClassContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	TELEMETRY() {
	    return this.getToken(tamvikCReportingParser.TELEMETRY, 0);
	};

	ATTRIBUTE() {
	    return this.getToken(tamvikCReportingParser.ATTRIBUTE, 0);
	};

	SHARED() {
	    return this.getToken(tamvikCReportingParser.SHARED, 0);
	};

	CALENDAR() {
	    return this.getToken(tamvikCReportingParser.CALENDAR, 0);
	};


}

tamvikCReportingParser.CLASS_DEFContext = CLASS_DEFContext;

class TypeContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_type;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class TYPE_DEFContext extends TypeContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	INT() {
	    return this.getToken(tamvikCReportingParser.INT, 0);
	};

	UINT() {
	    return this.getToken(tamvikCReportingParser.UINT, 0);
	};

	LONG() {
	    return this.getToken(tamvikCReportingParser.LONG, 0);
	};

	ULONG() {
	    return this.getToken(tamvikCReportingParser.ULONG, 0);
	};

	FLOAT() {
	    return this.getToken(tamvikCReportingParser.FLOAT, 0);
	};


}

tamvikCReportingParser.TYPE_DEFContext = TYPE_DEFContext;

class QueryDeclContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_queryDecl;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class QUERYDECContext extends QueryDeclContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	QUERY() {
	    return this.getToken(tamvikCReportingParser.QUERY, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.QUERYDECContext = QUERYDECContext;

class QUERYDEC_ARRAYContext extends QueryDeclContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	QUERY() {
	    return this.getToken(tamvikCReportingParser.QUERY, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};


}

tamvikCReportingParser.QUERYDEC_ARRAYContext = QUERYDEC_ARRAYContext;

class ConstParamContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_constParam;
    }

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};

	FLOATLITERAL() {
	    return this.getToken(tamvikCReportingParser.FLOATLITERAL, 0);
	};

	HEXLITERAL() {
	    return this.getToken(tamvikCReportingParser.HEXLITERAL, 0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};

	IPLITERAL() {
	    return this.getToken(tamvikCReportingParser.IPLITERAL, 0);
	};

	MACLITERAL() {
	    return this.getToken(tamvikCReportingParser.MACLITERAL, 0);
	};


}



class ParamListContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_paramList;
    }

	constParam() {
	    return this.getTypedRuleContext(ConstParamContext,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};


}



class AssignmentContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_assignment;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class ASSIGNMENT_VARContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};


}

tamvikCReportingParser.ASSIGNMENT_VARContext = ASSIGNMENT_VARContext;

class ASSIGNMENT_COMPOUND_VARContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};


}

tamvikCReportingParser.ASSIGNMENT_COMPOUND_VARContext = ASSIGNMENT_COMPOUND_VARContext;

class ASSIGNMENT_VARBITContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};


}

tamvikCReportingParser.ASSIGNMENT_VARBITContext = ASSIGNMENT_VARBITContext;

class ASSIGNMENT_ARRAYContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};


}

tamvikCReportingParser.ASSIGNMENT_ARRAYContext = ASSIGNMENT_ARRAYContext;

class ASSIGNMENT_COMPOUND_ARRAYContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};


}

tamvikCReportingParser.ASSIGNMENT_COMPOUND_ARRAYContext = ASSIGNMENT_COMPOUND_ARRAYContext;

class ASSIGNMENT_ARRAY2DContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression3() {
	    return this.getTypedRuleContext(Expression3Context,0);
	};


}

tamvikCReportingParser.ASSIGNMENT_ARRAY2DContext = ASSIGNMENT_ARRAY2DContext;

class ASSIGNMENT_COMPOUND_ARRAY2DContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression3() {
	    return this.getTypedRuleContext(Expression3Context,0);
	};

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};


}

tamvikCReportingParser.ASSIGNMENT_COMPOUND_ARRAY2DContext = ASSIGNMENT_COMPOUND_ARRAY2DContext;

class ASSIGNMENT_ARRAYBITContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};


}

tamvikCReportingParser.ASSIGNMENT_ARRAYBITContext = ASSIGNMENT_ARRAYBITContext;

class ASSIGNMENT_ARRAYBIT2DContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCReportingParser.ASSIGN, 0);
	};

	expression3() {
	    return this.getTypedRuleContext(Expression3Context,0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};


}

tamvikCReportingParser.ASSIGNMENT_ARRAYBIT2DContext = ASSIGNMENT_ARRAYBIT2DContext;

class ASSIGNMENT_INCREMENTContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	increment() {
	    return this.getTypedRuleContext(IncrementContext,0);
	};


}

tamvikCReportingParser.ASSIGNMENT_INCREMENTContext = ASSIGNMENT_INCREMENTContext;

class Expression1Context extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_expression1;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class EXPRESSION1Context extends Expression1Context {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression() {
	    return this.getTypedRuleContext(ExpressionContext,0);
	};


}

tamvikCReportingParser.EXPRESSION1Context = EXPRESSION1Context;

class Expression2Context extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_expression2;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class EXPRESSION2Context extends Expression2Context {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression() {
	    return this.getTypedRuleContext(ExpressionContext,0);
	};


}

tamvikCReportingParser.EXPRESSION2Context = EXPRESSION2Context;

class Expression3Context extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_expression3;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class EXPRESSION3Context extends Expression3Context {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression() {
	    return this.getTypedRuleContext(ExpressionContext,0);
	};


}

tamvikCReportingParser.EXPRESSION3Context = EXPRESSION3Context;

class ExpressionContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_expression;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class OR_EXPRESSION_EMPTYContext extends ExpressionContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_and() {
	    return this.getTypedRuleContext(Op_andContext,0);
	};


}

tamvikCReportingParser.OR_EXPRESSION_EMPTYContext = OR_EXPRESSION_EMPTYContext;

class OR_EXPRESSIONContext extends ExpressionContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression() {
	    return this.getTypedRuleContext(ExpressionContext,0);
	};

	op_and() {
	    return this.getTypedRuleContext(Op_andContext,0);
	};


}

tamvikCReportingParser.OR_EXPRESSIONContext = OR_EXPRESSIONContext;

class Op_andContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_and;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class AND_EXPRESSION_EMPTYContext extends Op_andContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_binor() {
	    return this.getTypedRuleContext(Op_binorContext,0);
	};


}

tamvikCReportingParser.AND_EXPRESSION_EMPTYContext = AND_EXPRESSION_EMPTYContext;

class AND_EXPRESSIONContext extends Op_andContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_and() {
	    return this.getTypedRuleContext(Op_andContext,0);
	};

	op_binor() {
	    return this.getTypedRuleContext(Op_binorContext,0);
	};


}

tamvikCReportingParser.AND_EXPRESSIONContext = AND_EXPRESSIONContext;

class Op_binorContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_binor;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class BINOR_EXPRESSION_EMPTYContext extends Op_binorContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_binxor() {
	    return this.getTypedRuleContext(Op_binxorContext,0);
	};


}

tamvikCReportingParser.BINOR_EXPRESSION_EMPTYContext = BINOR_EXPRESSION_EMPTYContext;

class BINOR_EXPRESSIONContext extends Op_binorContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_binor() {
	    return this.getTypedRuleContext(Op_binorContext,0);
	};

	op_binxor() {
	    return this.getTypedRuleContext(Op_binxorContext,0);
	};


}

tamvikCReportingParser.BINOR_EXPRESSIONContext = BINOR_EXPRESSIONContext;

class Op_binxorContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_binxor;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class BINEXOR_EXPRESSION_EMPTYContext extends Op_binxorContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_binand() {
	    return this.getTypedRuleContext(Op_binandContext,0);
	};


}

tamvikCReportingParser.BINEXOR_EXPRESSION_EMPTYContext = BINEXOR_EXPRESSION_EMPTYContext;

class BINEXOR_EXPRESSIONContext extends Op_binxorContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_binxor() {
	    return this.getTypedRuleContext(Op_binxorContext,0);
	};

	op_binand() {
	    return this.getTypedRuleContext(Op_binandContext,0);
	};


}

tamvikCReportingParser.BINEXOR_EXPRESSIONContext = BINEXOR_EXPRESSIONContext;

class Op_binandContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_binand;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class BINAND_EXPRESSION_EMPTYContext extends Op_binandContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_equate() {
	    return this.getTypedRuleContext(Op_equateContext,0);
	};


}

tamvikCReportingParser.BINAND_EXPRESSION_EMPTYContext = BINAND_EXPRESSION_EMPTYContext;

class BINAND_EXPRESSIONContext extends Op_binandContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_binand() {
	    return this.getTypedRuleContext(Op_binandContext,0);
	};

	op_equate() {
	    return this.getTypedRuleContext(Op_equateContext,0);
	};


}

tamvikCReportingParser.BINAND_EXPRESSIONContext = BINAND_EXPRESSIONContext;

class Op_equateContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_equate;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class EQ_EXPRESSION_EMPTYContext extends Op_equateContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};


}

tamvikCReportingParser.EQ_EXPRESSION_EMPTYContext = EQ_EXPRESSION_EMPTYContext;

class EQ_EXPRESSIONContext extends Op_equateContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_equate() {
	    return this.getTypedRuleContext(Op_equateContext,0);
	};

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};


}

tamvikCReportingParser.EQ_EXPRESSIONContext = EQ_EXPRESSIONContext;

class NEQ_EXPRESSIONContext extends Op_equateContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_equate() {
	    return this.getTypedRuleContext(Op_equateContext,0);
	};

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};


}

tamvikCReportingParser.NEQ_EXPRESSIONContext = NEQ_EXPRESSIONContext;

class Op_compareContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_compare;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class COMPARE_EXPRESSION_EMPTYContext extends Op_compareContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};


}

tamvikCReportingParser.COMPARE_EXPRESSION_EMPTYContext = COMPARE_EXPRESSION_EMPTYContext;

class COMPARE_LT_EXPRESSIONContext extends Op_compareContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};


}

tamvikCReportingParser.COMPARE_LT_EXPRESSIONContext = COMPARE_LT_EXPRESSIONContext;

class COMPARE_GT_EXPRESSIONContext extends Op_compareContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};


}

tamvikCReportingParser.COMPARE_GT_EXPRESSIONContext = COMPARE_GT_EXPRESSIONContext;

class COMPARE_LTE_EXPRESSIONContext extends Op_compareContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};


}

tamvikCReportingParser.COMPARE_LTE_EXPRESSIONContext = COMPARE_LTE_EXPRESSIONContext;

class COMPARE_GTE_EXPRESSIONContext extends Op_compareContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_compare() {
	    return this.getTypedRuleContext(Op_compareContext,0);
	};

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};


}

tamvikCReportingParser.COMPARE_GTE_EXPRESSIONContext = COMPARE_GTE_EXPRESSIONContext;

class Op_addContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_add;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class ADD_EXITContext extends Op_addContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};


}

tamvikCReportingParser.ADD_EXITContext = ADD_EXITContext;

class ADD_EXPRESSIONContext extends Op_addContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};


}

tamvikCReportingParser.ADD_EXPRESSIONContext = ADD_EXPRESSIONContext;

class SUB_EXPRESSIONContext extends Op_addContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};


}

tamvikCReportingParser.SUB_EXPRESSIONContext = SUB_EXPRESSIONContext;

class Op_multContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_mult;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class MULT_EXITContext extends Op_multContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.MULT_EXITContext = MULT_EXITContext;

class MULT_EXPRESSIONContext extends Op_multContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.MULT_EXPRESSIONContext = MULT_EXPRESSIONContext;

class DIV_EXPRESSIONContext extends Op_multContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.DIV_EXPRESSIONContext = DIV_EXPRESSIONContext;

class MOD_EXPRESSIONContext extends Op_multContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.MOD_EXPRESSIONContext = MOD_EXPRESSIONContext;

class Op_unaryContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_op_unary;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class UNARY_NOT_EXPRESSIONContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.UNARY_NOT_EXPRESSIONContext = UNARY_NOT_EXPRESSIONContext;

class UNARY_NEG_EXPRESSIONContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.UNARY_NEG_EXPRESSIONContext = UNARY_NEG_EXPRESSIONContext;

class UNARY_MINUS_EXPRESSIONContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	MINUS() {
	    return this.getToken(tamvikCReportingParser.MINUS, 0);
	};

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};


}

tamvikCReportingParser.UNARY_MINUS_EXPRESSIONContext = UNARY_MINUS_EXPRESSIONContext;

class UNARY_EXPRESSION_EMPTYContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	value() {
	    return this.getTypedRuleContext(ValueContext,0);
	};


}

tamvikCReportingParser.UNARY_EXPRESSION_EMPTYContext = UNARY_EXPRESSION_EMPTYContext;

class ValueContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_value;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class VALUE_EXPRESSION_VARContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_VARContext = VALUE_EXPRESSION_VARContext;

class VALUE_EXPRESSION_ARRAYContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_ARRAYContext = VALUE_EXPRESSION_ARRAYContext;

class VALUE_EXPRESSION_ARRAY2DContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_ARRAY2DContext = VALUE_EXPRESSION_ARRAY2DContext;

class VALUE_EXPRESSION_VARBITContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_VARBITContext = VALUE_EXPRESSION_VARBITContext;

class VALUE_EXPRESSION_ARRAYBITContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_ARRAYBITContext = VALUE_EXPRESSION_ARRAYBITContext;

class VALUE_EXPRESSION_ARRAYBIT2DContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.VARID);
	    } else {
	        return this.getToken(tamvikCReportingParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCReportingParser.DECLITERAL, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_ARRAYBIT2DContext = VALUE_EXPRESSION_ARRAYBIT2DContext;

class VALUE_EXPRESSION_FUNCTIONContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	function_() {
	    return this.getTypedRuleContext(FunctionContext,0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_FUNCTIONContext = VALUE_EXPRESSION_FUNCTIONContext;

class VALUE_EXPRESSION_EXPRESSIONContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	expression() {
	    return this.getTypedRuleContext(ExpressionContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_EXPRESSIONContext = VALUE_EXPRESSION_EXPRESSIONContext;

class VALUE_EXPRESSION_NUMBERContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	number() {
	    return this.getTypedRuleContext(NumberContext,0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_NUMBERContext = VALUE_EXPRESSION_NUMBERContext;

class VALUE_EXPRESSION_INCREMENTContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	increment() {
	    return this.getTypedRuleContext(IncrementContext,0);
	};


}

tamvikCReportingParser.VALUE_EXPRESSION_INCREMENTContext = VALUE_EXPRESSION_INCREMENTContext;

class IncrementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_increment;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class VAR_POST_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};


}

tamvikCReportingParser.VAR_POST_INCREMENTContext = VAR_POST_INCREMENTContext;

class ARRAY_POST_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_POST_INCREMENTContext = ARRAY_POST_INCREMENTContext;

class ARRAY2D_POST_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY2D_POST_INCREMENTContext = ARRAY2D_POST_INCREMENTContext;

class VAR_PRE_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};


}

tamvikCReportingParser.VAR_PRE_INCREMENTContext = VAR_PRE_INCREMENTContext;

class ARRAY_PRE_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY_PRE_INCREMENTContext = ARRAY_PRE_INCREMENTContext;

class ARRAY2D_PRE_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCReportingParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCReportingParser.RBRACK, 0);
	};


}

tamvikCReportingParser.ARRAY2D_PRE_INCREMENTContext = ARRAY2D_PRE_INCREMENTContext;

class StatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_statement;
    }

	assignment() {
	    return this.getTypedRuleContext(AssignmentContext,0);
	};

	SEMI = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.SEMI);
	    } else {
	        return this.getToken(tamvikCReportingParser.SEMI, i);
	    }
	};


	functionStatement() {
	    return this.getTypedRuleContext(FunctionStatementContext,0);
	};

	ifStatement() {
	    return this.getTypedRuleContext(IfStatementContext,0);
	};

	whileStatement() {
	    return this.getTypedRuleContext(WhileStatementContext,0);
	};

	forStatement() {
	    return this.getTypedRuleContext(ForStatementContext,0);
	};

	taskStatement() {
	    return this.getTypedRuleContext(TaskStatementContext,0);
	};

	blockStatement() {
	    return this.getTypedRuleContext(BlockStatementContext,0);
	};

	returnStatement() {
	    return this.getTypedRuleContext(ReturnStatementContext,0);
	};


}



class FunctionStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_functionStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FUNCTION_STATEMENTContext extends FunctionStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	function_() {
	    return this.getTypedRuleContext(FunctionContext,0);
	};

	SEMI = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.SEMI);
	    } else {
	        return this.getToken(tamvikCReportingParser.SEMI, i);
	    }
	};



}

tamvikCReportingParser.FUNCTION_STATEMENTContext = FUNCTION_STATEMENTContext;

class FunctionContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_function;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FUNCTIONContext extends FunctionContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	functionParams() {
	    return this.getTypedRuleContext(FunctionParamsContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};


}

tamvikCReportingParser.FUNCTIONContext = FUNCTIONContext;

class FunctionParamsContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_functionParams;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FUNCTION_PARAM_SINGLEContext extends FunctionParamsContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	paramExpression() {
	    return this.getTypedRuleContext(ParamExpressionContext,0);
	};


}

tamvikCReportingParser.FUNCTION_PARAM_SINGLEContext = FUNCTION_PARAM_SINGLEContext;

class FUNCTION_PARAM_LISTContext extends FunctionParamsContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	paramExpression() {
	    return this.getTypedRuleContext(ParamExpressionContext,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	functionParams() {
	    return this.getTypedRuleContext(FunctionParamsContext,0);
	};


}

tamvikCReportingParser.FUNCTION_PARAM_LISTContext = FUNCTION_PARAM_LISTContext;

class FUNCTION_PARAM_EMPTYContext extends FunctionParamsContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }



}

tamvikCReportingParser.FUNCTION_PARAM_EMPTYContext = FUNCTION_PARAM_EMPTYContext;

class ParamExpressionContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_paramExpression;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FUNCTION_PARAMETERContext extends ParamExpressionContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};


}

tamvikCReportingParser.FUNCTION_PARAMETERContext = FUNCTION_PARAMETERContext;

class IfStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_ifStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class IF_STATEMENT_WITHOUT_ELSEContext extends IfStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	IFSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.IFSTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	ifExpressionWOE() {
	    return this.getTypedRuleContext(IfExpressionWOEContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	thenStatementWOE() {
	    return this.getTypedRuleContext(ThenStatementWOEContext,0);
	};


}

tamvikCReportingParser.IF_STATEMENT_WITHOUT_ELSEContext = IF_STATEMENT_WITHOUT_ELSEContext;

class IF_STATEMENT_WITH_ELSEContext extends IfStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	IFSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.IFSTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	ifExpressionWE() {
	    return this.getTypedRuleContext(IfExpressionWEContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	thenStatementWE() {
	    return this.getTypedRuleContext(ThenStatementWEContext,0);
	};

	ELSESTATEMENT() {
	    return this.getToken(tamvikCReportingParser.ELSESTATEMENT, 0);
	};

	elseStatement() {
	    return this.getTypedRuleContext(ElseStatementContext,0);
	};


}

tamvikCReportingParser.IF_STATEMENT_WITH_ELSEContext = IF_STATEMENT_WITH_ELSEContext;

class IfExpressionWOEContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_ifExpressionWOE;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class IF_EXPRESSION_WITHOUT_ELSEContext extends IfExpressionWOEContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};


}

tamvikCReportingParser.IF_EXPRESSION_WITHOUT_ELSEContext = IF_EXPRESSION_WITHOUT_ELSEContext;

class ThenStatementWOEContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_thenStatementWOE;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class THEN_STATEMENT_WITHOUT_ELSEContext extends ThenStatementWOEContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	statement() {
	    return this.getTypedRuleContext(StatementContext,0);
	};


}

tamvikCReportingParser.THEN_STATEMENT_WITHOUT_ELSEContext = THEN_STATEMENT_WITHOUT_ELSEContext;

class IfExpressionWEContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_ifExpressionWE;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class IF_EXPRESSION_WITH_ELSEContext extends IfExpressionWEContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};


}

tamvikCReportingParser.IF_EXPRESSION_WITH_ELSEContext = IF_EXPRESSION_WITH_ELSEContext;

class ThenStatementWEContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_thenStatementWE;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class THEN_STATEMENT_WITH_ELSEContext extends ThenStatementWEContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	statement() {
	    return this.getTypedRuleContext(StatementContext,0);
	};


}

tamvikCReportingParser.THEN_STATEMENT_WITH_ELSEContext = THEN_STATEMENT_WITH_ELSEContext;

class ElseStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_elseStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class ELSE_STATEMENTContext extends ElseStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	statement() {
	    return this.getTypedRuleContext(StatementContext,0);
	};


}

tamvikCReportingParser.ELSE_STATEMENTContext = ELSE_STATEMENTContext;

class WhileStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_whileStatement;
    }

	WHILESTATEMENT() {
	    return this.getToken(tamvikCReportingParser.WHILESTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	whileExpression() {
	    return this.getTypedRuleContext(WhileExpressionContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	whileThenStatement() {
	    return this.getTypedRuleContext(WhileThenStatementContext,0);
	};


}



class WhileExpressionContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_whileExpression;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class WHILE_EXPRESSIONContext extends WhileExpressionContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};


}

tamvikCReportingParser.WHILE_EXPRESSIONContext = WHILE_EXPRESSIONContext;

class WhileThenStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_whileThenStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class WHILE_THEN_STATEMENTContext extends WhileThenStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	statement() {
	    return this.getTypedRuleContext(StatementContext,0);
	};


}

tamvikCReportingParser.WHILE_THEN_STATEMENTContext = WHILE_THEN_STATEMENTContext;

class ForStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_forStatement;
    }

	FORSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.FORSTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCReportingParser.LPAREN, 0);
	};

	forAssignment() {
	    return this.getTypedRuleContext(ForAssignmentContext,0);
	};

	SEMI = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCReportingParser.SEMI);
	    } else {
	        return this.getToken(tamvikCReportingParser.SEMI, i);
	    }
	};


	forExpression() {
	    return this.getTypedRuleContext(ForExpressionContext,0);
	};

	forUpdateAssignment() {
	    return this.getTypedRuleContext(ForUpdateAssignmentContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCReportingParser.RPAREN, 0);
	};

	forThenStatement() {
	    return this.getTypedRuleContext(ForThenStatementContext,0);
	};


}



class ForAssignmentContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_forAssignment;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FOR_ASSIGNMENTContext extends ForAssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	assignment() {
	    return this.getTypedRuleContext(AssignmentContext,0);
	};


}

tamvikCReportingParser.FOR_ASSIGNMENTContext = FOR_ASSIGNMENTContext;

class ForExpressionContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_forExpression;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FOR_EXPRESSIONContext extends ForExpressionContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};


}

tamvikCReportingParser.FOR_EXPRESSIONContext = FOR_EXPRESSIONContext;

class ForUpdateAssignmentContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_forUpdateAssignment;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FOR_UPDATEContext extends ForUpdateAssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	assignment() {
	    return this.getTypedRuleContext(AssignmentContext,0);
	};


}

tamvikCReportingParser.FOR_UPDATEContext = FOR_UPDATEContext;

class ForThenStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_forThenStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FOR_THEN_STATEMENTContext extends ForThenStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	statement() {
	    return this.getTypedRuleContext(StatementContext,0);
	};


}

tamvikCReportingParser.FOR_THEN_STATEMENTContext = FOR_THEN_STATEMENTContext;

class TaskStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_taskStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class TASK_STATEMENTContext extends TaskStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	TASKSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.TASKSTATEMENT, 0);
	};

	blockStatement() {
	    return this.getTypedRuleContext(BlockStatementContext,0);
	};


}

tamvikCReportingParser.TASK_STATEMENTContext = TASK_STATEMENTContext;

class BlockStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_blockStatement;
    }

	LBRACE() {
	    return this.getToken(tamvikCReportingParser.LBRACE, 0);
	};

	RBRACE() {
	    return this.getToken(tamvikCReportingParser.RBRACE, 0);
	};

	statement = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(StatementContext);
	    } else {
	        return this.getTypedRuleContext(StatementContext,i);
	    }
	};


}



class FuncBlockStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_funcBlockStatement;
    }

	LBRACE() {
	    return this.getToken(tamvikCReportingParser.LBRACE, 0);
	};

	RBRACE() {
	    return this.getToken(tamvikCReportingParser.RBRACE, 0);
	};

	declStatement = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(DeclStatementContext);
	    } else {
	        return this.getTypedRuleContext(DeclStatementContext,i);
	    }
	};

	statement = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(StatementContext);
	    } else {
	        return this.getTypedRuleContext(StatementContext,i);
	    }
	};

	returnStatement = function(i) {
	    if(i===undefined) {
	        i = null;
	    }
	    if(i===null) {
	        return this.getTypedRuleContexts(ReturnStatementContext);
	    } else {
	        return this.getTypedRuleContext(ReturnStatementContext,i);
	    }
	};


}



class FuncParamDeclContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_funcParamDecl;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FUNC_PARAM_DECLContext extends FuncParamDeclContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCReportingParser.VARID, 0);
	};


}

tamvikCReportingParser.FUNC_PARAM_DECLContext = FUNC_PARAM_DECLContext;

class FuncParamDeclListContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_funcParamDeclList;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class FUNC_PARAM_DECL_SINGLEContext extends FuncParamDeclListContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	funcParamDecl() {
	    return this.getTypedRuleContext(FuncParamDeclContext,0);
	};


}

tamvikCReportingParser.FUNC_PARAM_DECL_SINGLEContext = FUNC_PARAM_DECL_SINGLEContext;

class FUNC_PARAM_DECL_LISTContext extends FuncParamDeclListContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	funcParamDecl() {
	    return this.getTypedRuleContext(FuncParamDeclContext,0);
	};

	COMMA() {
	    return this.getToken(tamvikCReportingParser.COMMA, 0);
	};

	funcParamDeclList() {
	    return this.getTypedRuleContext(FuncParamDeclListContext,0);
	};


}

tamvikCReportingParser.FUNC_PARAM_DECL_LISTContext = FUNC_PARAM_DECL_LISTContext;

class ReturnStatementContext extends antlr4.ParserRuleContext {

    constructor(parser, parent, invokingState) {
        if(parent===undefined) {
            parent = null;
        }
        if(invokingState===undefined || invokingState===null) {
            invokingState = -1;
        }
        super(parent, invokingState);
        this.parser = parser;
        this.ruleIndex = tamvikCReportingParser.RULE_returnStatement;
    }


	 
		copyFrom(ctx) {
			super.copyFrom(ctx);
		}

}


class RETURN_WITH_VALUEContext extends ReturnStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	RETURNSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.RETURNSTATEMENT, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};


}

tamvikCReportingParser.RETURN_WITH_VALUEContext = RETURN_WITH_VALUEContext;

class RETURN_VOIDContext extends ReturnStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	RETURNSTATEMENT() {
	    return this.getToken(tamvikCReportingParser.RETURNSTATEMENT, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCReportingParser.SEMI, 0);
	};


}

tamvikCReportingParser.RETURN_VOIDContext = RETURN_VOIDContext;


tamvikCReportingParser.ProgramContext = ProgramContext; 
tamvikCReportingParser.DeclStatementContext = DeclStatementContext; 
tamvikCReportingParser.VarDeclListContext = VarDeclListContext; 
tamvikCReportingParser.NumberContext = NumberContext; 
tamvikCReportingParser.ArrayContext = ArrayContext; 
tamvikCReportingParser.StorageContext = StorageContext; 
tamvikCReportingParser.ClassContext = ClassContext; 
tamvikCReportingParser.TypeContext = TypeContext; 
tamvikCReportingParser.QueryDeclContext = QueryDeclContext; 
tamvikCReportingParser.ConstParamContext = ConstParamContext; 
tamvikCReportingParser.ParamListContext = ParamListContext; 
tamvikCReportingParser.AssignmentContext = AssignmentContext; 
tamvikCReportingParser.Expression1Context = Expression1Context; 
tamvikCReportingParser.Expression2Context = Expression2Context; 
tamvikCReportingParser.Expression3Context = Expression3Context; 
tamvikCReportingParser.ExpressionContext = ExpressionContext; 
tamvikCReportingParser.Op_andContext = Op_andContext; 
tamvikCReportingParser.Op_binorContext = Op_binorContext; 
tamvikCReportingParser.Op_binxorContext = Op_binxorContext; 
tamvikCReportingParser.Op_binandContext = Op_binandContext; 
tamvikCReportingParser.Op_equateContext = Op_equateContext; 
tamvikCReportingParser.Op_compareContext = Op_compareContext; 
tamvikCReportingParser.Op_addContext = Op_addContext; 
tamvikCReportingParser.Op_multContext = Op_multContext; 
tamvikCReportingParser.Op_unaryContext = Op_unaryContext; 
tamvikCReportingParser.ValueContext = ValueContext; 
tamvikCReportingParser.IncrementContext = IncrementContext; 
tamvikCReportingParser.StatementContext = StatementContext; 
tamvikCReportingParser.FunctionStatementContext = FunctionStatementContext; 
tamvikCReportingParser.FunctionContext = FunctionContext; 
tamvikCReportingParser.FunctionParamsContext = FunctionParamsContext; 
tamvikCReportingParser.ParamExpressionContext = ParamExpressionContext; 
tamvikCReportingParser.IfStatementContext = IfStatementContext; 
tamvikCReportingParser.IfExpressionWOEContext = IfExpressionWOEContext; 
tamvikCReportingParser.ThenStatementWOEContext = ThenStatementWOEContext; 
tamvikCReportingParser.IfExpressionWEContext = IfExpressionWEContext; 
tamvikCReportingParser.ThenStatementWEContext = ThenStatementWEContext; 
tamvikCReportingParser.ElseStatementContext = ElseStatementContext; 
tamvikCReportingParser.WhileStatementContext = WhileStatementContext; 
tamvikCReportingParser.WhileExpressionContext = WhileExpressionContext; 
tamvikCReportingParser.WhileThenStatementContext = WhileThenStatementContext; 
tamvikCReportingParser.ForStatementContext = ForStatementContext; 
tamvikCReportingParser.ForAssignmentContext = ForAssignmentContext; 
tamvikCReportingParser.ForExpressionContext = ForExpressionContext; 
tamvikCReportingParser.ForUpdateAssignmentContext = ForUpdateAssignmentContext; 
tamvikCReportingParser.ForThenStatementContext = ForThenStatementContext; 
tamvikCReportingParser.TaskStatementContext = TaskStatementContext; 
tamvikCReportingParser.BlockStatementContext = BlockStatementContext; 
tamvikCReportingParser.FuncBlockStatementContext = FuncBlockStatementContext; 
tamvikCReportingParser.FuncParamDeclContext = FuncParamDeclContext; 
tamvikCReportingParser.FuncParamDeclListContext = FuncParamDeclListContext; 
tamvikCReportingParser.ReturnStatementContext = ReturnStatementContext; 
