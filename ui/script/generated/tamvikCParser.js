// jshint ignore: start
import antlr4 from 'antlr4';
import tamvikCVisitor from './tamvikCVisitor.js';

const serializedATN = [4,1,61,702,2,0,7,0,2,1,7,1,2,2,7,2,2,3,7,3,2,4,7,
4,2,5,7,5,2,6,7,6,2,7,7,7,2,8,7,8,2,9,7,9,2,10,7,10,2,11,7,11,2,12,7,12,
2,13,7,13,2,14,7,14,2,15,7,15,2,16,7,16,2,17,7,17,2,18,7,18,2,19,7,19,2,
20,7,20,2,21,7,21,2,22,7,22,2,23,7,23,2,24,7,24,2,25,7,25,2,26,7,26,2,27,
7,27,2,28,7,28,2,29,7,29,2,30,7,30,2,31,7,31,2,32,7,32,2,33,7,33,2,34,7,
34,2,35,7,35,2,36,7,36,2,37,7,37,2,38,7,38,2,39,7,39,2,40,7,40,2,41,7,41,
2,42,7,42,2,43,7,43,2,44,7,44,2,45,7,45,2,46,7,46,1,0,1,0,5,0,97,8,0,10,
0,12,0,100,9,0,1,0,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,111,8,1,1,1,3,1,114,
8,1,1,1,1,1,1,1,1,1,1,1,3,1,121,8,1,1,1,3,1,124,8,1,1,1,1,1,1,1,1,1,1,1,
1,1,3,1,132,8,1,1,1,3,1,135,8,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,144,8,1,
1,1,3,1,147,8,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,156,8,1,1,1,3,1,159,8,1,
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3,1,175,8,1,1,1,
1,1,1,1,1,1,1,1,1,1,3,1,183,8,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,4,1,
194,8,1,11,1,12,1,195,1,1,1,1,1,1,1,1,1,1,1,1,3,1,204,8,1,1,1,1,1,3,1,208,
8,1,1,2,1,2,1,2,1,2,3,2,214,8,2,1,3,1,3,1,3,3,3,219,8,3,1,4,1,4,1,4,1,4,
1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,1,4,
1,4,1,4,1,4,1,4,3,4,247,8,4,1,5,1,5,1,6,1,6,1,6,1,6,3,6,255,8,6,1,7,1,7,
1,7,1,7,1,7,3,7,262,8,7,1,8,3,8,265,8,8,1,8,3,8,268,8,8,1,8,1,8,1,8,1,8,
1,8,1,8,1,8,1,8,1,8,1,8,3,8,280,8,8,1,8,3,8,283,8,8,1,8,1,8,1,8,1,8,1,8,
1,8,1,8,1,8,1,8,1,8,3,8,295,8,8,1,9,3,9,298,8,9,1,9,1,9,1,9,3,9,303,8,9,
1,10,1,10,1,10,1,10,1,10,3,10,310,8,10,1,11,1,11,1,11,1,11,1,11,1,11,1,11,
1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,
11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,
1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,
11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,1,11,
1,11,1,11,3,11,379,8,11,1,12,1,12,1,13,1,13,1,14,1,14,1,15,1,15,1,15,1,15,
1,15,1,15,5,15,393,8,15,10,15,12,15,396,9,15,1,16,1,16,1,16,1,16,1,16,1,
16,5,16,404,8,16,10,16,12,16,407,9,16,1,17,1,17,1,17,1,17,1,17,1,17,5,17,
415,8,17,10,17,12,17,418,9,17,1,18,1,18,1,18,1,18,1,18,1,18,5,18,426,8,18,
10,18,12,18,429,9,18,1,19,1,19,1,19,1,19,1,19,1,19,5,19,437,8,19,10,19,12,
19,440,9,19,1,20,1,20,1,20,1,20,1,20,1,20,1,20,1,20,1,20,5,20,451,8,20,10,
20,12,20,454,9,20,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,1,21,
1,21,1,21,1,21,1,21,5,21,471,8,21,10,21,12,21,474,9,21,1,22,1,22,1,22,1,
22,1,22,1,22,1,22,1,22,1,22,5,22,485,8,22,10,22,12,22,488,9,22,1,23,1,23,
1,23,1,23,1,23,1,23,1,23,1,23,1,23,1,23,1,23,1,23,5,23,502,8,23,10,23,12,
23,505,9,23,1,24,1,24,1,24,1,24,1,24,1,24,1,24,3,24,514,8,24,1,25,1,25,1,
25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,
1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,1,
25,1,25,1,25,1,25,1,25,1,25,1,25,1,25,3,25,555,8,25,1,26,1,26,1,26,1,26,
1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,
26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,1,26,3,26,
589,8,26,1,27,1,27,4,27,593,8,27,11,27,12,27,594,1,27,1,27,1,27,1,27,1,27,
1,27,1,27,3,27,604,8,27,1,28,1,28,4,28,608,8,28,11,28,12,28,609,1,29,1,29,
1,29,1,29,1,29,1,30,1,30,1,30,1,30,1,30,1,30,3,30,623,8,30,1,31,1,31,1,32,
1,32,1,32,1,32,1,32,1,32,1,32,3,32,634,8,32,1,33,1,33,1,33,1,33,1,33,1,33,
1,34,1,34,1,35,1,35,1,36,1,36,1,36,1,36,1,36,1,36,1,36,1,36,1,36,1,36,1,
37,1,37,1,38,1,38,1,39,1,39,1,40,1,40,1,41,1,41,1,41,1,42,1,42,5,42,669,
8,42,10,42,12,42,672,9,42,1,42,1,42,1,43,1,43,1,43,5,43,679,8,43,10,43,12,
43,682,9,43,1,43,1,43,1,44,1,44,1,44,1,45,1,45,1,45,1,45,1,45,3,45,694,8,
45,1,46,1,46,3,46,698,8,46,1,46,1,46,1,46,0,9,30,32,34,36,38,40,42,44,46,
47,0,2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38,40,42,44,46,48,
50,52,54,56,58,60,62,64,66,68,70,72,74,76,78,80,82,84,86,88,90,92,0,5,2,
0,54,54,57,57,1,0,54,56,1,0,54,57,2,0,2,8,43,43,1,0,19,20,761,0,98,1,0,0,
0,2,207,1,0,0,0,4,213,1,0,0,0,6,218,1,0,0,0,8,246,1,0,0,0,10,248,1,0,0,0,
12,254,1,0,0,0,14,261,1,0,0,0,16,294,1,0,0,0,18,302,1,0,0,0,20,309,1,0,0,
0,22,378,1,0,0,0,24,380,1,0,0,0,26,382,1,0,0,0,28,384,1,0,0,0,30,386,1,0,
0,0,32,397,1,0,0,0,34,408,1,0,0,0,36,419,1,0,0,0,38,430,1,0,0,0,40,441,1,
0,0,0,42,455,1,0,0,0,44,475,1,0,0,0,46,489,1,0,0,0,48,513,1,0,0,0,50,554,
1,0,0,0,52,588,1,0,0,0,54,603,1,0,0,0,56,605,1,0,0,0,58,611,1,0,0,0,60,622,
1,0,0,0,62,624,1,0,0,0,64,626,1,0,0,0,66,635,1,0,0,0,68,641,1,0,0,0,70,643,
1,0,0,0,72,645,1,0,0,0,74,655,1,0,0,0,76,657,1,0,0,0,78,659,1,0,0,0,80,661,
1,0,0,0,82,663,1,0,0,0,84,666,1,0,0,0,86,675,1,0,0,0,88,685,1,0,0,0,90,693,
1,0,0,0,92,695,1,0,0,0,94,97,3,2,1,0,95,97,3,54,27,0,96,94,1,0,0,0,96,95,
1,0,0,0,97,100,1,0,0,0,98,96,1,0,0,0,98,99,1,0,0,0,99,101,1,0,0,0,100,98,
1,0,0,0,101,102,5,0,0,1,102,1,1,0,0,0,103,104,5,26,0,0,104,105,5,57,0,0,
105,106,5,50,0,0,106,107,3,6,3,0,107,108,5,44,0,0,108,208,1,0,0,0,109,111,
3,10,5,0,110,109,1,0,0,0,110,111,1,0,0,0,111,113,1,0,0,0,112,114,3,12,6,
0,113,112,1,0,0,0,113,114,1,0,0,0,114,115,1,0,0,0,115,116,3,14,7,0,116,117,
3,4,2,0,117,118,5,44,0,0,118,208,1,0,0,0,119,121,3,10,5,0,120,119,1,0,0,
0,120,121,1,0,0,0,121,123,1,0,0,0,122,124,3,12,6,0,123,122,1,0,0,0,123,124,
1,0,0,0,124,125,1,0,0,0,125,126,3,14,7,0,126,127,5,57,0,0,127,128,3,8,4,
0,128,129,5,44,0,0,129,208,1,0,0,0,130,132,3,10,5,0,131,130,1,0,0,0,131,
132,1,0,0,0,132,134,1,0,0,0,133,135,3,12,6,0,134,133,1,0,0,0,134,135,1,0,
0,0,135,136,1,0,0,0,136,137,3,14,7,0,137,138,5,57,0,0,138,139,5,50,0,0,139,
140,3,6,3,0,140,141,5,44,0,0,141,208,1,0,0,0,142,144,3,10,5,0,143,142,1,
0,0,0,143,144,1,0,0,0,144,146,1,0,0,0,145,147,3,12,6,0,146,145,1,0,0,0,146,
147,1,0,0,0,147,148,1,0,0,0,148,149,3,14,7,0,149,150,5,57,0,0,150,151,5,
50,0,0,151,152,5,57,0,0,152,153,5,44,0,0,153,208,1,0,0,0,154,156,3,10,5,
0,155,154,1,0,0,0,155,156,1,0,0,0,156,158,1,0,0,0,157,159,3,12,6,0,158,157,
1,0,0,0,158,159,1,0,0,0,159,160,1,0,0,0,160,161,3,14,7,0,161,162,5,57,0,
0,162,163,3,8,4,0,163,164,5,50,0,0,164,165,5,46,0,0,165,166,3,20,10,0,166,
167,5,47,0,0,167,168,5,44,0,0,168,208,1,0,0,0,169,170,5,27,0,0,170,171,5,
57,0,0,171,172,5,28,0,0,172,174,5,57,0,0,173,175,3,8,4,0,174,173,1,0,0,0,
174,175,1,0,0,0,175,176,1,0,0,0,176,208,5,44,0,0,177,178,5,27,0,0,178,179,
5,57,0,0,179,180,5,28,0,0,180,182,5,57,0,0,181,183,3,8,4,0,182,181,1,0,0,
0,182,183,1,0,0,0,183,184,1,0,0,0,184,185,5,1,0,0,185,186,7,0,0,0,186,208,
5,44,0,0,187,188,5,41,0,0,188,189,5,48,0,0,189,190,3,20,10,0,190,191,5,49,
0,0,191,193,5,46,0,0,192,194,3,16,8,0,193,192,1,0,0,0,194,195,1,0,0,0,195,
193,1,0,0,0,195,196,1,0,0,0,196,197,1,0,0,0,197,198,5,47,0,0,198,208,1,0,
0,0,199,200,5,39,0,0,200,201,5,57,0,0,201,203,5,48,0,0,202,204,3,90,45,0,
203,202,1,0,0,0,203,204,1,0,0,0,204,205,1,0,0,0,205,206,5,49,0,0,206,208,
3,86,43,0,207,103,1,0,0,0,207,110,1,0,0,0,207,120,1,0,0,0,207,131,1,0,0,
0,207,143,1,0,0,0,207,155,1,0,0,0,207,169,1,0,0,0,207,177,1,0,0,0,207,187,
1,0,0,0,207,199,1,0,0,0,208,3,1,0,0,0,209,214,5,57,0,0,210,211,5,57,0,0,
211,212,5,45,0,0,212,214,3,4,2,0,213,209,1,0,0,0,213,210,1,0,0,0,214,5,1,
0,0,0,215,219,7,1,0,0,216,217,5,43,0,0,217,219,7,1,0,0,218,215,1,0,0,0,218,
216,1,0,0,0,219,7,1,0,0,0,220,221,5,51,0,0,221,222,5,54,0,0,222,247,5,52,
0,0,223,224,5,51,0,0,224,225,5,57,0,0,225,247,5,52,0,0,226,227,5,51,0,0,
227,228,5,54,0,0,228,229,5,45,0,0,229,230,5,54,0,0,230,247,5,52,0,0,231,
232,5,51,0,0,232,233,5,57,0,0,233,234,5,45,0,0,234,235,5,57,0,0,235,247,
5,52,0,0,236,237,5,51,0,0,237,238,5,54,0,0,238,239,5,45,0,0,239,240,5,57,
0,0,240,247,5,52,0,0,241,242,5,51,0,0,242,243,5,57,0,0,243,244,5,45,0,0,
244,245,5,54,0,0,245,247,5,52,0,0,246,220,1,0,0,0,246,223,1,0,0,0,246,226,
1,0,0,0,246,231,1,0,0,0,246,236,1,0,0,0,246,241,1,0,0,0,247,9,1,0,0,0,248,
249,5,29,0,0,249,11,1,0,0,0,250,255,5,30,0,0,251,255,5,31,0,0,252,255,5,
32,0,0,253,255,5,33,0,0,254,250,1,0,0,0,254,251,1,0,0,0,254,252,1,0,0,0,
254,253,1,0,0,0,255,13,1,0,0,0,256,262,5,21,0,0,257,262,5,22,0,0,258,262,
5,23,0,0,259,262,5,24,0,0,260,262,5,25,0,0,261,256,1,0,0,0,261,257,1,0,0,
0,261,258,1,0,0,0,261,259,1,0,0,0,261,260,1,0,0,0,262,15,1,0,0,0,263,265,
3,10,5,0,264,263,1,0,0,0,264,265,1,0,0,0,265,267,1,0,0,0,266,268,3,12,6,
0,267,266,1,0,0,0,267,268,1,0,0,0,268,269,1,0,0,0,269,270,3,14,7,0,270,271,
5,57,0,0,271,272,5,50,0,0,272,273,5,42,0,0,273,274,5,48,0,0,274,275,3,20,
10,0,275,276,5,49,0,0,276,277,5,44,0,0,277,295,1,0,0,0,278,280,3,10,5,0,
279,278,1,0,0,0,279,280,1,0,0,0,280,282,1,0,0,0,281,283,3,12,6,0,282,281,
1,0,0,0,282,283,1,0,0,0,283,284,1,0,0,0,284,285,3,14,7,0,285,286,5,57,0,
0,286,287,3,8,4,0,287,288,5,50,0,0,288,289,5,42,0,0,289,290,5,48,0,0,290,
291,3,20,10,0,291,292,5,49,0,0,292,293,5,44,0,0,293,295,1,0,0,0,294,264,
1,0,0,0,294,279,1,0,0,0,295,17,1,0,0,0,296,298,5,43,0,0,297,296,1,0,0,0,
297,298,1,0,0,0,298,299,1,0,0,0,299,303,7,2,0,0,300,303,5,53,0,0,301,303,
5,58,0,0,302,297,1,0,0,0,302,300,1,0,0,0,302,301,1,0,0,0,303,19,1,0,0,0,
304,305,3,18,9,0,305,306,5,45,0,0,306,307,3,20,10,0,307,310,1,0,0,0,308,
310,3,18,9,0,309,304,1,0,0,0,309,308,1,0,0,0,310,21,1,0,0,0,311,312,5,57,
0,0,312,313,5,50,0,0,313,379,3,24,12,0,314,315,5,57,0,0,315,316,7,3,0,0,
316,317,5,50,0,0,317,379,3,24,12,0,318,319,5,57,0,0,319,320,5,1,0,0,320,
321,7,0,0,0,321,322,5,50,0,0,322,379,3,24,12,0,323,324,5,57,0,0,324,325,
5,51,0,0,325,326,3,24,12,0,326,327,5,52,0,0,327,328,5,50,0,0,328,329,3,26,
13,0,329,379,1,0,0,0,330,331,5,57,0,0,331,332,5,51,0,0,332,333,3,24,12,0,
333,334,5,52,0,0,334,335,7,3,0,0,335,336,5,50,0,0,336,337,3,26,13,0,337,
379,1,0,0,0,338,339,5,57,0,0,339,340,5,51,0,0,340,341,3,24,12,0,341,342,
5,45,0,0,342,343,3,26,13,0,343,344,5,52,0,0,344,345,5,50,0,0,345,346,3,28,
14,0,346,379,1,0,0,0,347,348,5,57,0,0,348,349,5,51,0,0,349,350,3,24,12,0,
350,351,5,45,0,0,351,352,3,26,13,0,352,353,5,52,0,0,353,354,7,3,0,0,354,
355,5,50,0,0,355,356,3,28,14,0,356,379,1,0,0,0,357,358,5,57,0,0,358,359,
5,51,0,0,359,360,3,24,12,0,360,361,5,52,0,0,361,362,5,1,0,0,362,363,7,0,
0,0,363,364,5,50,0,0,364,365,3,26,13,0,365,379,1,0,0,0,366,367,5,57,0,0,
367,368,5,51,0,0,368,369,3,24,12,0,369,370,5,45,0,0,370,371,3,26,13,0,371,
372,5,52,0,0,372,373,5,1,0,0,373,374,7,0,0,0,374,375,5,50,0,0,375,376,3,
28,14,0,376,379,1,0,0,0,377,379,3,52,26,0,378,311,1,0,0,0,378,314,1,0,0,
0,378,318,1,0,0,0,378,323,1,0,0,0,378,330,1,0,0,0,378,338,1,0,0,0,378,347,
1,0,0,0,378,357,1,0,0,0,378,366,1,0,0,0,378,377,1,0,0,0,379,23,1,0,0,0,380,
381,3,30,15,0,381,25,1,0,0,0,382,383,3,30,15,0,383,27,1,0,0,0,384,385,3,
30,15,0,385,29,1,0,0,0,386,387,6,15,-1,0,387,388,3,32,16,0,388,394,1,0,0,
0,389,390,10,2,0,0,390,391,5,9,0,0,391,393,3,32,16,0,392,389,1,0,0,0,393,
396,1,0,0,0,394,392,1,0,0,0,394,395,1,0,0,0,395,31,1,0,0,0,396,394,1,0,0,
0,397,398,6,16,-1,0,398,399,3,34,17,0,399,405,1,0,0,0,400,401,10,2,0,0,401,
402,5,10,0,0,402,404,3,34,17,0,403,400,1,0,0,0,404,407,1,0,0,0,405,403,1,
0,0,0,405,406,1,0,0,0,406,33,1,0,0,0,407,405,1,0,0,0,408,409,6,17,-1,0,409,
410,3,36,18,0,410,416,1,0,0,0,411,412,10,2,0,0,412,413,5,6,0,0,413,415,3,
36,18,0,414,411,1,0,0,0,415,418,1,0,0,0,416,414,1,0,0,0,416,417,1,0,0,0,
417,35,1,0,0,0,418,416,1,0,0,0,419,420,6,18,-1,0,420,421,3,38,19,0,421,427,
1,0,0,0,422,423,10,2,0,0,423,424,5,8,0,0,424,426,3,38,19,0,425,422,1,0,0,
0,426,429,1,0,0,0,427,425,1,0,0,0,427,428,1,0,0,0,428,37,1,0,0,0,429,427,
1,0,0,0,430,431,6,19,-1,0,431,432,3,40,20,0,432,438,1,0,0,0,433,434,10,2,
0,0,434,435,5,7,0,0,435,437,3,40,20,0,436,433,1,0,0,0,437,440,1,0,0,0,438,
436,1,0,0,0,438,439,1,0,0,0,439,39,1,0,0,0,440,438,1,0,0,0,441,442,6,20,
-1,0,442,443,3,42,21,0,443,452,1,0,0,0,444,445,10,3,0,0,445,446,5,11,0,0,
446,451,3,42,21,0,447,448,10,2,0,0,448,449,5,12,0,0,449,451,3,42,21,0,450,
444,1,0,0,0,450,447,1,0,0,0,451,454,1,0,0,0,452,450,1,0,0,0,452,453,1,0,
0,0,453,41,1,0,0,0,454,452,1,0,0,0,455,456,6,21,-1,0,456,457,3,44,22,0,457,
472,1,0,0,0,458,459,10,5,0,0,459,460,5,13,0,0,460,471,3,44,22,0,461,462,
10,4,0,0,462,463,5,14,0,0,463,471,3,44,22,0,464,465,10,3,0,0,465,466,5,15,
0,0,466,471,3,44,22,0,467,468,10,2,0,0,468,469,5,16,0,0,469,471,3,44,22,
0,470,458,1,0,0,0,470,461,1,0,0,0,470,464,1,0,0,0,470,467,1,0,0,0,471,474,
1,0,0,0,472,470,1,0,0,0,472,473,1,0,0,0,473,43,1,0,0,0,474,472,1,0,0,0,475,
476,6,22,-1,0,476,477,3,46,23,0,477,486,1,0,0,0,478,479,10,3,0,0,479,480,
5,2,0,0,480,485,3,46,23,0,481,482,10,2,0,0,482,483,5,43,0,0,483,485,3,46,
23,0,484,478,1,0,0,0,484,481,1,0,0,0,485,488,1,0,0,0,486,484,1,0,0,0,486,
487,1,0,0,0,487,45,1,0,0,0,488,486,1,0,0,0,489,490,6,23,-1,0,490,491,3,48,
24,0,491,503,1,0,0,0,492,493,10,4,0,0,493,494,5,3,0,0,494,502,3,48,24,0,
495,496,10,3,0,0,496,497,5,4,0,0,497,502,3,48,24,0,498,499,10,2,0,0,499,
500,5,5,0,0,500,502,3,48,24,0,501,492,1,0,0,0,501,495,1,0,0,0,501,498,1,
0,0,0,502,505,1,0,0,0,503,501,1,0,0,0,503,504,1,0,0,0,504,47,1,0,0,0,505,
503,1,0,0,0,506,507,5,17,0,0,507,514,3,48,24,0,508,509,5,18,0,0,509,514,
3,48,24,0,510,511,5,43,0,0,511,514,3,48,24,0,512,514,3,50,25,0,513,506,1,
0,0,0,513,508,1,0,0,0,513,510,1,0,0,0,513,512,1,0,0,0,514,49,1,0,0,0,515,
555,5,57,0,0,516,517,5,57,0,0,517,518,5,51,0,0,518,519,3,24,12,0,519,520,
5,52,0,0,520,555,1,0,0,0,521,522,5,57,0,0,522,523,5,51,0,0,523,524,3,24,
12,0,524,525,5,45,0,0,525,526,3,26,13,0,526,527,5,52,0,0,527,555,1,0,0,0,
528,529,5,57,0,0,529,530,5,1,0,0,530,555,7,0,0,0,531,532,5,57,0,0,532,533,
5,51,0,0,533,534,3,24,12,0,534,535,5,52,0,0,535,536,5,1,0,0,536,537,7,0,
0,0,537,555,1,0,0,0,538,539,5,57,0,0,539,540,5,51,0,0,540,541,3,24,12,0,
541,542,5,45,0,0,542,543,3,26,13,0,543,544,5,52,0,0,544,545,5,1,0,0,545,
546,7,0,0,0,546,555,1,0,0,0,547,555,3,58,29,0,548,549,5,48,0,0,549,550,3,
30,15,0,550,551,5,49,0,0,551,555,1,0,0,0,552,555,3,6,3,0,553,555,3,52,26,
0,554,515,1,0,0,0,554,516,1,0,0,0,554,521,1,0,0,0,554,528,1,0,0,0,554,531,
1,0,0,0,554,538,1,0,0,0,554,547,1,0,0,0,554,548,1,0,0,0,554,552,1,0,0,0,
554,553,1,0,0,0,555,51,1,0,0,0,556,557,5,57,0,0,557,589,7,4,0,0,558,559,
5,57,0,0,559,560,5,51,0,0,560,561,3,24,12,0,561,562,5,52,0,0,562,563,7,4,
0,0,563,589,1,0,0,0,564,565,5,57,0,0,565,566,5,51,0,0,566,567,3,24,12,0,
567,568,5,45,0,0,568,569,3,26,13,0,569,570,5,52,0,0,570,571,7,4,0,0,571,
589,1,0,0,0,572,573,7,4,0,0,573,589,5,57,0,0,574,575,7,4,0,0,575,576,5,57,
0,0,576,577,5,51,0,0,577,578,3,24,12,0,578,579,5,52,0,0,579,589,1,0,0,0,
580,581,7,4,0,0,581,582,5,57,0,0,582,583,5,51,0,0,583,584,3,24,12,0,584,
585,5,45,0,0,585,586,3,26,13,0,586,587,5,52,0,0,587,589,1,0,0,0,588,556,
1,0,0,0,588,558,1,0,0,0,588,564,1,0,0,0,588,572,1,0,0,0,588,574,1,0,0,0,
588,580,1,0,0,0,589,53,1,0,0,0,590,592,3,22,11,0,591,593,5,44,0,0,592,591,
1,0,0,0,593,594,1,0,0,0,594,592,1,0,0,0,594,595,1,0,0,0,595,604,1,0,0,0,
596,604,3,56,28,0,597,604,3,64,32,0,598,604,3,66,33,0,599,604,3,72,36,0,
600,604,3,82,41,0,601,604,3,84,42,0,602,604,3,92,46,0,603,590,1,0,0,0,603,
596,1,0,0,0,603,597,1,0,0,0,603,598,1,0,0,0,603,599,1,0,0,0,603,600,1,0,
0,0,603,601,1,0,0,0,603,602,1,0,0,0,604,55,1,0,0,0,605,607,3,58,29,0,606,
608,5,44,0,0,607,606,1,0,0,0,608,609,1,0,0,0,609,607,1,0,0,0,609,610,1,0,
0,0,610,57,1,0,0,0,611,612,5,57,0,0,612,613,5,48,0,0,613,614,3,60,30,0,614,
615,5,49,0,0,615,59,1,0,0,0,616,623,3,62,31,0,617,618,3,62,31,0,618,619,
5,45,0,0,619,620,3,60,30,0,620,623,1,0,0,0,621,623,1,0,0,0,622,616,1,0,0,
0,622,617,1,0,0,0,622,621,1,0,0,0,623,61,1,0,0,0,624,625,3,24,12,0,625,63,
1,0,0,0,626,627,5,34,0,0,627,628,5,48,0,0,628,629,3,24,12,0,629,630,5,49,
0,0,630,633,3,54,27,0,631,632,5,35,0,0,632,634,3,54,27,0,633,631,1,0,0,0,
633,634,1,0,0,0,634,65,1,0,0,0,635,636,5,36,0,0,636,637,5,48,0,0,637,638,
3,68,34,0,638,639,5,49,0,0,639,640,3,70,35,0,640,67,1,0,0,0,641,642,3,24,
12,0,642,69,1,0,0,0,643,644,3,54,27,0,644,71,1,0,0,0,645,646,5,37,0,0,646,
647,5,48,0,0,647,648,3,74,37,0,648,649,5,44,0,0,649,650,3,76,38,0,650,651,
5,44,0,0,651,652,3,78,39,0,652,653,5,49,0,0,653,654,3,80,40,0,654,73,1,0,
0,0,655,656,3,22,11,0,656,75,1,0,0,0,657,658,3,24,12,0,658,77,1,0,0,0,659,
660,3,22,11,0,660,79,1,0,0,0,661,662,3,54,27,0,662,81,1,0,0,0,663,664,5,
38,0,0,664,665,3,84,42,0,665,83,1,0,0,0,666,670,5,46,0,0,667,669,3,54,27,
0,668,667,1,0,0,0,669,672,1,0,0,0,670,668,1,0,0,0,670,671,1,0,0,0,671,673,
1,0,0,0,672,670,1,0,0,0,673,674,5,47,0,0,674,85,1,0,0,0,675,680,5,46,0,0,
676,679,3,2,1,0,677,679,3,54,27,0,678,676,1,0,0,0,678,677,1,0,0,0,679,682,
1,0,0,0,680,678,1,0,0,0,680,681,1,0,0,0,681,683,1,0,0,0,682,680,1,0,0,0,
683,684,5,47,0,0,684,87,1,0,0,0,685,686,3,14,7,0,686,687,5,57,0,0,687,89,
1,0,0,0,688,694,3,88,44,0,689,690,3,88,44,0,690,691,5,45,0,0,691,692,3,90,
45,0,692,694,1,0,0,0,693,688,1,0,0,0,693,689,1,0,0,0,694,91,1,0,0,0,695,
697,5,40,0,0,696,698,3,24,12,0,697,696,1,0,0,0,697,698,1,0,0,0,698,699,1,
0,0,0,699,700,5,44,0,0,700,93,1,0,0,0,57,96,98,110,113,120,123,131,134,143,
146,155,158,174,182,195,203,207,213,218,246,254,261,264,267,279,282,294,
297,302,309,378,394,405,416,427,438,450,452,470,472,484,486,501,503,513,
554,588,594,603,609,622,633,670,678,680,693,697];


const atn = new antlr4.atn.ATNDeserializer().deserialize(serializedATN);

const decisionsToDFA = atn.decisionToState.map( (ds, index) => new antlr4.dfa.DFA(ds, index) );

const sharedContextCache = new antlr4.atn.PredictionContextCache();

export default class tamvikCParser extends antlr4.Parser {

    static grammarFileName = "tamvikC.g4";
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
                         "ifStatement", "whileStatement", "whileExpression", 
                         "whileThenStatement", "forStatement", "forAssignment", 
                         "forExpression", "forUpdateAssignment", "forThenStatement", 
                         "taskStatement", "blockStatement", "funcBlockStatement", 
                         "funcParamDecl", "funcParamDeclList", "returnStatement" ];

    constructor(input) {
        super(input);
        this._interp = new antlr4.atn.ParserATNSimulator(this, atn, decisionsToDFA, sharedContextCache);
        this.ruleNames = tamvikCParser.ruleNames;
        this.literalNames = tamvikCParser.literalNames;
        this.symbolicNames = tamvikCParser.symbolicNames;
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
	    this.enterRule(localctx, 0, tamvikCParser.RULE_program);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 98;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        while((((_la) & ~0x1f) === 0 && ((1 << _la) & 4026007552) !== 0) || ((((_la - 32)) & ~0x1f) === 0 && ((1 << (_la - 32)) & 33571831) !== 0)) {
	            this.state = 96;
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
	                this.state = 94;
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
	                this.state = 95;
	                this.statement();
	                break;
	            default:
	                throw new antlr4.error.NoViableAltException(this);
	            }
	            this.state = 100;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        }
	        this.state = 101;
	        this.match(tamvikCParser.EOF);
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
	    this.enterRule(localctx, 2, tamvikCParser.RULE_declStatement);
	    var _la = 0;
	    try {
	        this.state = 207;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,16,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new CONSTDEC_NUMBERContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 103;
	            this.match(tamvikCParser.CONST);
	            this.state = 104;
	            this.match(tamvikCParser.VARID);
	            this.state = 105;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 106;
	            this.number();
	            this.state = 107;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 2:
	            localctx = new VARDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 110;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 109;
	                this.storage();
	            }

	            this.state = 113;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 112;
	                this.class_();
	            }

	            this.state = 115;
	            this.type();
	            this.state = 116;
	            this.varDeclList();
	            this.state = 117;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 3:
	            localctx = new VARDEC_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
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
	            this.match(tamvikCParser.VARID);
	            this.state = 127;
	            this.array();
	            this.state = 128;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 4:
	            localctx = new VARINIT_NUMBERContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 131;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 130;
	                this.storage();
	            }

	            this.state = 134;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 133;
	                this.class_();
	            }

	            this.state = 136;
	            this.type();
	            this.state = 137;
	            this.match(tamvikCParser.VARID);
	            this.state = 138;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 139;
	            this.number();
	            this.state = 140;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 5:
	            localctx = new VARINIT_CONSTContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 143;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 142;
	                this.storage();
	            }

	            this.state = 146;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 145;
	                this.class_();
	            }

	            this.state = 148;
	            this.type();
	            this.state = 149;
	            this.match(tamvikCParser.VARID);
	            this.state = 150;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 151;
	            this.match(tamvikCParser.VARID);
	            this.state = 152;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 6:
	            localctx = new VARINIT_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 155;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 154;
	                this.storage();
	            }

	            this.state = 158;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 157;
	                this.class_();
	            }

	            this.state = 160;
	            this.type();
	            this.state = 161;
	            this.match(tamvikCParser.VARID);
	            this.state = 162;
	            this.array();
	            this.state = 163;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 164;
	            this.match(tamvikCParser.LBRACE);
	            this.state = 165;
	            this.paramList();
	            this.state = 166;
	            this.match(tamvikCParser.RBRACE);
	            this.state = 167;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 7:
	            localctx = new VARDEC_ALIASContext(this, localctx);
	            this.enterOuterAlt(localctx, 7);
	            this.state = 169;
	            this.match(tamvikCParser.ALIAS);
	            this.state = 170;
	            this.match(tamvikCParser.VARID);
	            this.state = 171;
	            this.match(tamvikCParser.AS);
	            this.state = 172;
	            this.match(tamvikCParser.VARID);
	            this.state = 174;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===51) {
	                this.state = 173;
	                this.array();
	            }

	            this.state = 176;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 8:
	            localctx = new VARDEC_ALIAS_BITContext(this, localctx);
	            this.enterOuterAlt(localctx, 8);
	            this.state = 177;
	            this.match(tamvikCParser.ALIAS);
	            this.state = 178;
	            this.match(tamvikCParser.VARID);
	            this.state = 179;
	            this.match(tamvikCParser.AS);
	            this.state = 180;
	            this.match(tamvikCParser.VARID);
	            this.state = 182;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===51) {
	                this.state = 181;
	                this.array();
	            }

	            this.state = 184;
	            this.match(tamvikCParser.T__0);
	            this.state = 185;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 186;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 9:
	            localctx = new SLAVEDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 9);
	            this.state = 187;
	            this.match(tamvikCParser.SLAVE);
	            this.state = 188;
	            this.match(tamvikCParser.LPAREN);
	            this.state = 189;
	            this.paramList();
	            this.state = 190;
	            this.match(tamvikCParser.RPAREN);
	            this.state = 191;
	            this.match(tamvikCParser.LBRACE);
	            this.state = 193; 
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            do {
	                this.state = 192;
	                this.queryDecl();
	                this.state = 195; 
	                this._errHandler.sync(this);
	                _la = this._input.LA(1);
	            } while(((((_la - 21)) & ~0x1f) === 0 && ((1 << (_la - 21)) & 7967) !== 0));
	            this.state = 197;
	            this.match(tamvikCParser.RBRACE);
	            break;

	        case 10:
	            localctx = new FUNCDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 10);
	            this.state = 199;
	            this.match(tamvikCParser.FUNCSTATEMENT);
	            this.state = 200;
	            this.match(tamvikCParser.VARID);
	            this.state = 201;
	            this.match(tamvikCParser.LPAREN);
	            this.state = 203;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if((((_la) & ~0x1f) === 0 && ((1 << _la) & 65011712) !== 0)) {
	                this.state = 202;
	                this.funcParamDeclList();
	            }

	            this.state = 205;
	            this.match(tamvikCParser.RPAREN);
	            this.state = 206;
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
	    this.enterRule(localctx, 4, tamvikCParser.RULE_varDeclList);
	    try {
	        this.state = 213;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,17,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new VARDECLIST_SINGLEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 209;
	            this.match(tamvikCParser.VARID);
	            break;

	        case 2:
	            localctx = new VARDECLIST_MULTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 210;
	            this.match(tamvikCParser.VARID);
	            this.state = 211;
	            this.match(tamvikCParser.COMMA);
	            this.state = 212;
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
	    this.enterRule(localctx, 6, tamvikCParser.RULE_number);
	    var _la = 0;
	    try {
	        this.state = 218;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 54:
	        case 55:
	        case 56:
	            localctx = new NUMBER_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 215;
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
	            this.state = 216;
	            this.match(tamvikCParser.MINUS);
	            this.state = 217;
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
	    this.enterRule(localctx, 8, tamvikCParser.RULE_array);
	    try {
	        this.state = 246;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,19,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new ARRAY_1D_LITERALContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 220;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 221;
	            this.match(tamvikCParser.DECLITERAL);
	            this.state = 222;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 2:
	            localctx = new ARRAY_1D_CONSTANTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 223;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 224;
	            this.match(tamvikCParser.VARID);
	            this.state = 225;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 3:
	            localctx = new ARRAY_2D_LITERAL_LITERALContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 226;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 227;
	            this.match(tamvikCParser.DECLITERAL);
	            this.state = 228;
	            this.match(tamvikCParser.COMMA);
	            this.state = 229;
	            this.match(tamvikCParser.DECLITERAL);
	            this.state = 230;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 4:
	            localctx = new ARRAY_2D_CONSTANT_CONSTANTContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 231;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 232;
	            this.match(tamvikCParser.VARID);
	            this.state = 233;
	            this.match(tamvikCParser.COMMA);
	            this.state = 234;
	            this.match(tamvikCParser.VARID);
	            this.state = 235;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 5:
	            localctx = new ARRAY_2D_LITERAL_CONSTANTContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 236;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 237;
	            this.match(tamvikCParser.DECLITERAL);
	            this.state = 238;
	            this.match(tamvikCParser.COMMA);
	            this.state = 239;
	            this.match(tamvikCParser.VARID);
	            this.state = 240;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 6:
	            localctx = new ARRAY_2D_CONSTANT_LITERALContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 241;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 242;
	            this.match(tamvikCParser.VARID);
	            this.state = 243;
	            this.match(tamvikCParser.COMMA);
	            this.state = 244;
	            this.match(tamvikCParser.DECLITERAL);
	            this.state = 245;
	            this.match(tamvikCParser.RBRACK);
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
	    this.enterRule(localctx, 10, tamvikCParser.RULE_storage);
	    try {
	        localctx = new STORAGEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 248;
	        this.match(tamvikCParser.STATIC);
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
	    this.enterRule(localctx, 12, tamvikCParser.RULE_class);
	    try {
	        this.state = 254;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 30:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 250;
	            this.match(tamvikCParser.TELEMETRY);
	            break;
	        case 31:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 251;
	            this.match(tamvikCParser.ATTRIBUTE);
	            break;
	        case 32:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 252;
	            this.match(tamvikCParser.SHARED);
	            break;
	        case 33:
	            localctx = new CLASS_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 253;
	            this.match(tamvikCParser.CALENDAR);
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
	    this.enterRule(localctx, 14, tamvikCParser.RULE_type);
	    try {
	        this.state = 261;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 21:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 256;
	            this.match(tamvikCParser.INT);
	            break;
	        case 22:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 257;
	            this.match(tamvikCParser.UINT);
	            break;
	        case 23:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 258;
	            this.match(tamvikCParser.LONG);
	            break;
	        case 24:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 259;
	            this.match(tamvikCParser.ULONG);
	            break;
	        case 25:
	            localctx = new TYPE_DEFContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 260;
	            this.match(tamvikCParser.FLOAT);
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
	    this.enterRule(localctx, 16, tamvikCParser.RULE_queryDecl);
	    var _la = 0;
	    try {
	        this.state = 294;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,26,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new QUERYDECContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 264;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 263;
	                this.storage();
	            }

	            this.state = 267;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 266;
	                this.class_();
	            }

	            this.state = 269;
	            this.type();
	            this.state = 270;
	            this.match(tamvikCParser.VARID);
	            this.state = 271;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 272;
	            this.match(tamvikCParser.QUERY);
	            this.state = 273;
	            this.match(tamvikCParser.LPAREN);
	            this.state = 274;
	            this.paramList();
	            this.state = 275;
	            this.match(tamvikCParser.RPAREN);
	            this.state = 276;
	            this.match(tamvikCParser.SEMI);
	            break;

	        case 2:
	            localctx = new QUERYDEC_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 279;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===29) {
	                this.state = 278;
	                this.storage();
	            }

	            this.state = 282;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(((((_la - 30)) & ~0x1f) === 0 && ((1 << (_la - 30)) & 15) !== 0)) {
	                this.state = 281;
	                this.class_();
	            }

	            this.state = 284;
	            this.type();
	            this.state = 285;
	            this.match(tamvikCParser.VARID);
	            this.state = 286;
	            this.array();
	            this.state = 287;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 288;
	            this.match(tamvikCParser.QUERY);
	            this.state = 289;
	            this.match(tamvikCParser.LPAREN);
	            this.state = 290;
	            this.paramList();
	            this.state = 291;
	            this.match(tamvikCParser.RPAREN);
	            this.state = 292;
	            this.match(tamvikCParser.SEMI);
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
	    this.enterRule(localctx, 18, tamvikCParser.RULE_constParam);
	    var _la = 0;
	    try {
	        this.state = 302;
	        this._errHandler.sync(this);
	        switch(this._input.LA(1)) {
	        case 43:
	        case 54:
	        case 55:
	        case 56:
	        case 57:
	            this.enterOuterAlt(localctx, 1);
	            this.state = 297;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            if(_la===43) {
	                this.state = 296;
	                this.match(tamvikCParser.MINUS);
	            }

	            this.state = 299;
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
	            this.state = 300;
	            this.match(tamvikCParser.IPLITERAL);
	            break;
	        case 58:
	            this.enterOuterAlt(localctx, 3);
	            this.state = 301;
	            this.match(tamvikCParser.MACLITERAL);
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
	    this.enterRule(localctx, 20, tamvikCParser.RULE_paramList);
	    try {
	        this.state = 309;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,29,this._ctx);
	        switch(la_) {
	        case 1:
	            this.enterOuterAlt(localctx, 1);
	            this.state = 304;
	            this.constParam();
	            this.state = 305;
	            this.match(tamvikCParser.COMMA);
	            this.state = 306;
	            this.paramList();
	            break;

	        case 2:
	            this.enterOuterAlt(localctx, 2);
	            this.state = 308;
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
	    this.enterRule(localctx, 22, tamvikCParser.RULE_assignment);
	    var _la = 0;
	    try {
	        this.state = 378;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,30,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new ASSIGNMENT_VARContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 311;
	            this.match(tamvikCParser.VARID);
	            this.state = 312;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 313;
	            this.expression1();
	            break;

	        case 2:
	            localctx = new ASSIGNMENT_COMPOUND_VARContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 314;
	            this.match(tamvikCParser.VARID);
	            this.state = 315;
	            _la = this._input.LA(1);
	            if(!((((_la) & ~0x1f) === 0 && ((1 << _la) & 508) !== 0) || _la===43)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 316;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 317;
	            this.expression1();
	            break;

	        case 3:
	            localctx = new ASSIGNMENT_VARBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 318;
	            this.match(tamvikCParser.VARID);
	            this.state = 319;
	            this.match(tamvikCParser.T__0);
	            this.state = 320;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 321;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 322;
	            this.expression1();
	            break;

	        case 4:
	            localctx = new ASSIGNMENT_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 323;
	            this.match(tamvikCParser.VARID);
	            this.state = 324;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 325;
	            this.expression1();
	            this.state = 326;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 327;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 328;
	            this.expression2();
	            break;

	        case 5:
	            localctx = new ASSIGNMENT_COMPOUND_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 330;
	            this.match(tamvikCParser.VARID);
	            this.state = 331;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 332;
	            this.expression1();
	            this.state = 333;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 334;
	            _la = this._input.LA(1);
	            if(!((((_la) & ~0x1f) === 0 && ((1 << _la) & 508) !== 0) || _la===43)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 335;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 336;
	            this.expression2();
	            break;

	        case 6:
	            localctx = new ASSIGNMENT_ARRAY2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 338;
	            this.match(tamvikCParser.VARID);
	            this.state = 339;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 340;
	            this.expression1();
	            this.state = 341;
	            this.match(tamvikCParser.COMMA);
	            this.state = 342;
	            this.expression2();
	            this.state = 343;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 344;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 345;
	            this.expression3();
	            break;

	        case 7:
	            localctx = new ASSIGNMENT_COMPOUND_ARRAY2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 7);
	            this.state = 347;
	            this.match(tamvikCParser.VARID);
	            this.state = 348;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 349;
	            this.expression1();
	            this.state = 350;
	            this.match(tamvikCParser.COMMA);
	            this.state = 351;
	            this.expression2();
	            this.state = 352;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 353;
	            _la = this._input.LA(1);
	            if(!((((_la) & ~0x1f) === 0 && ((1 << _la) & 508) !== 0) || _la===43)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 354;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 355;
	            this.expression3();
	            break;

	        case 8:
	            localctx = new ASSIGNMENT_ARRAYBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 8);
	            this.state = 357;
	            this.match(tamvikCParser.VARID);
	            this.state = 358;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 359;
	            this.expression1();
	            this.state = 360;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 361;
	            this.match(tamvikCParser.T__0);
	            this.state = 362;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 363;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 364;
	            this.expression2();
	            break;

	        case 9:
	            localctx = new ASSIGNMENT_ARRAYBIT2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 9);
	            this.state = 366;
	            this.match(tamvikCParser.VARID);
	            this.state = 367;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 368;
	            this.expression1();
	            this.state = 369;
	            this.match(tamvikCParser.COMMA);
	            this.state = 370;
	            this.expression2();
	            this.state = 371;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 372;
	            this.match(tamvikCParser.T__0);
	            this.state = 373;
	            _la = this._input.LA(1);
	            if(!(_la===54 || _la===57)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 374;
	            this.match(tamvikCParser.ASSIGN);
	            this.state = 375;
	            this.expression3();
	            break;

	        case 10:
	            localctx = new ASSIGNMENT_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 10);
	            this.state = 377;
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
	    this.enterRule(localctx, 24, tamvikCParser.RULE_expression1);
	    try {
	        localctx = new EXPRESSION1Context(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 380;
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
	    this.enterRule(localctx, 26, tamvikCParser.RULE_expression2);
	    try {
	        localctx = new EXPRESSION2Context(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 382;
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
	    this.enterRule(localctx, 28, tamvikCParser.RULE_expression3);
	    try {
	        localctx = new EXPRESSION3Context(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 384;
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
	    this.enterRecursionRule(localctx, 30, tamvikCParser.RULE_expression, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new OR_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 387;
	        this.op_and(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 394;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,31,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new OR_EXPRESSIONContext(this, new ExpressionContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_expression);
	                this.state = 389;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 390;
	                this.match(tamvikCParser.T__8);
	                this.state = 391;
	                this.op_and(0); 
	            }
	            this.state = 396;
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
	    this.enterRecursionRule(localctx, 32, tamvikCParser.RULE_op_and, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new AND_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 398;
	        this.op_binor(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 405;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,32,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new AND_EXPRESSIONContext(this, new Op_andContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_and);
	                this.state = 400;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 401;
	                this.match(tamvikCParser.T__9);
	                this.state = 402;
	                this.op_binor(0); 
	            }
	            this.state = 407;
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
	    this.enterRecursionRule(localctx, 34, tamvikCParser.RULE_op_binor, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new BINOR_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 409;
	        this.op_binxor(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 416;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,33,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new BINOR_EXPRESSIONContext(this, new Op_binorContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_binor);
	                this.state = 411;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 412;
	                this.match(tamvikCParser.T__5);
	                this.state = 413;
	                this.op_binxor(0); 
	            }
	            this.state = 418;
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
	    this.enterRecursionRule(localctx, 36, tamvikCParser.RULE_op_binxor, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new BINEXOR_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 420;
	        this.op_binand(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 427;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,34,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new BINEXOR_EXPRESSIONContext(this, new Op_binxorContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_binxor);
	                this.state = 422;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 423;
	                this.match(tamvikCParser.T__7);
	                this.state = 424;
	                this.op_binand(0); 
	            }
	            this.state = 429;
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
	    this.enterRecursionRule(localctx, 38, tamvikCParser.RULE_op_binand, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new BINAND_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 431;
	        this.op_equate(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 438;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,35,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                localctx = new BINAND_EXPRESSIONContext(this, new Op_binandContext(this, _parentctx, _parentState));
	                this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_binand);
	                this.state = 433;
	                if (!( this.precpred(this._ctx, 2))) {
	                    throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                }
	                this.state = 434;
	                this.match(tamvikCParser.T__6);
	                this.state = 435;
	                this.op_equate(0); 
	            }
	            this.state = 440;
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
	    this.enterRecursionRule(localctx, 40, tamvikCParser.RULE_op_equate, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new EQ_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 442;
	        this.op_compare(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 452;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,37,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 450;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,36,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new EQ_EXPRESSIONContext(this, new Op_equateContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_equate);
	                    this.state = 444;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 445;
	                    this.match(tamvikCParser.T__10);
	                    this.state = 446;
	                    this.op_compare(0);
	                    break;

	                case 2:
	                    localctx = new NEQ_EXPRESSIONContext(this, new Op_equateContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_equate);
	                    this.state = 447;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 448;
	                    this.match(tamvikCParser.T__11);
	                    this.state = 449;
	                    this.op_compare(0);
	                    break;

	                } 
	            }
	            this.state = 454;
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
	    this.enterRecursionRule(localctx, 42, tamvikCParser.RULE_op_compare, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new COMPARE_EXPRESSION_EMPTYContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 456;
	        this.op_add(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 472;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,39,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 470;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,38,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new COMPARE_LT_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_compare);
	                    this.state = 458;
	                    if (!( this.precpred(this._ctx, 5))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 5)");
	                    }
	                    this.state = 459;
	                    this.match(tamvikCParser.T__12);
	                    this.state = 460;
	                    this.op_add(0);
	                    break;

	                case 2:
	                    localctx = new COMPARE_GT_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_compare);
	                    this.state = 461;
	                    if (!( this.precpred(this._ctx, 4))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 4)");
	                    }
	                    this.state = 462;
	                    this.match(tamvikCParser.T__13);
	                    this.state = 463;
	                    this.op_add(0);
	                    break;

	                case 3:
	                    localctx = new COMPARE_LTE_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_compare);
	                    this.state = 464;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 465;
	                    this.match(tamvikCParser.T__14);
	                    this.state = 466;
	                    this.op_add(0);
	                    break;

	                case 4:
	                    localctx = new COMPARE_GTE_EXPRESSIONContext(this, new Op_compareContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_compare);
	                    this.state = 467;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 468;
	                    this.match(tamvikCParser.T__15);
	                    this.state = 469;
	                    this.op_add(0);
	                    break;

	                } 
	            }
	            this.state = 474;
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
	    this.enterRecursionRule(localctx, 44, tamvikCParser.RULE_op_add, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new ADD_EXITContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 476;
	        this.op_mult(0);
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 486;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,41,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 484;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,40,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new ADD_EXPRESSIONContext(this, new Op_addContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_add);
	                    this.state = 478;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 479;
	                    this.match(tamvikCParser.T__1);
	                    this.state = 480;
	                    this.op_mult(0);
	                    break;

	                case 2:
	                    localctx = new SUB_EXPRESSIONContext(this, new Op_addContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_add);
	                    this.state = 481;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 482;
	                    this.match(tamvikCParser.MINUS);
	                    this.state = 483;
	                    this.op_mult(0);
	                    break;

	                } 
	            }
	            this.state = 488;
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
	    this.enterRecursionRule(localctx, 46, tamvikCParser.RULE_op_mult, _p);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        localctx = new MULT_EXITContext(this, localctx);
	        this._ctx = localctx;
	        _prevctx = localctx;

	        this.state = 490;
	        this.op_unary();
	        this._ctx.stop = this._input.LT(-1);
	        this.state = 503;
	        this._errHandler.sync(this);
	        var _alt = this._interp.adaptivePredict(this._input,43,this._ctx)
	        while(_alt!=2 && _alt!=antlr4.atn.ATN.INVALID_ALT_NUMBER) {
	            if(_alt===1) {
	                if(this._parseListeners!==null) {
	                    this.triggerExitRuleEvent();
	                }
	                _prevctx = localctx;
	                this.state = 501;
	                this._errHandler.sync(this);
	                var la_ = this._interp.adaptivePredict(this._input,42,this._ctx);
	                switch(la_) {
	                case 1:
	                    localctx = new MULT_EXPRESSIONContext(this, new Op_multContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_mult);
	                    this.state = 492;
	                    if (!( this.precpred(this._ctx, 4))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 4)");
	                    }
	                    this.state = 493;
	                    this.match(tamvikCParser.T__2);
	                    this.state = 494;
	                    this.op_unary();
	                    break;

	                case 2:
	                    localctx = new DIV_EXPRESSIONContext(this, new Op_multContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_mult);
	                    this.state = 495;
	                    if (!( this.precpred(this._ctx, 3))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 3)");
	                    }
	                    this.state = 496;
	                    this.match(tamvikCParser.T__3);
	                    this.state = 497;
	                    this.op_unary();
	                    break;

	                case 3:
	                    localctx = new MOD_EXPRESSIONContext(this, new Op_multContext(this, _parentctx, _parentState));
	                    this.pushNewRecursionContext(localctx, _startState, tamvikCParser.RULE_op_mult);
	                    this.state = 498;
	                    if (!( this.precpred(this._ctx, 2))) {
	                        throw new antlr4.error.FailedPredicateException(this, "this.precpred(this._ctx, 2)");
	                    }
	                    this.state = 499;
	                    this.match(tamvikCParser.T__4);
	                    this.state = 500;
	                    this.op_unary();
	                    break;

	                } 
	            }
	            this.state = 505;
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
	    this.enterRule(localctx, 48, tamvikCParser.RULE_op_unary);
	    try {
	        this.state = 513;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,44,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new UNARY_NOT_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 506;
	            this.match(tamvikCParser.T__16);
	            this.state = 507;
	            this.op_unary();
	            break;

	        case 2:
	            localctx = new UNARY_NEG_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 508;
	            this.match(tamvikCParser.T__17);
	            this.state = 509;
	            this.op_unary();
	            break;

	        case 3:
	            localctx = new UNARY_MINUS_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 510;
	            this.match(tamvikCParser.MINUS);
	            this.state = 511;
	            this.op_unary();
	            break;

	        case 4:
	            localctx = new UNARY_EXPRESSION_EMPTYContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 512;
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
	    this.enterRule(localctx, 50, tamvikCParser.RULE_value);
	    var _la = 0;
	    try {
	        this.state = 554;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,45,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new VALUE_EXPRESSION_VARContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 515;
	            this.match(tamvikCParser.VARID);
	            break;

	        case 2:
	            localctx = new VALUE_EXPRESSION_ARRAYContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 516;
	            this.match(tamvikCParser.VARID);
	            this.state = 517;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 518;
	            this.expression1();
	            this.state = 519;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 3:
	            localctx = new VALUE_EXPRESSION_ARRAY2DContext(this, localctx);
	            this.enterOuterAlt(localctx, 3);
	            this.state = 521;
	            this.match(tamvikCParser.VARID);
	            this.state = 522;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 523;
	            this.expression1();
	            this.state = 524;
	            this.match(tamvikCParser.COMMA);
	            this.state = 525;
	            this.expression2();
	            this.state = 526;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 4:
	            localctx = new VALUE_EXPRESSION_VARBITContext(this, localctx);
	            this.enterOuterAlt(localctx, 4);
	            this.state = 528;
	            this.match(tamvikCParser.VARID);
	            this.state = 529;
	            this.match(tamvikCParser.T__0);
	            this.state = 530;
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
	            this.state = 531;
	            this.match(tamvikCParser.VARID);
	            this.state = 532;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 533;
	            this.expression1();
	            this.state = 534;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 535;
	            this.match(tamvikCParser.T__0);
	            this.state = 536;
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
	            this.state = 538;
	            this.match(tamvikCParser.VARID);
	            this.state = 539;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 540;
	            this.expression1();
	            this.state = 541;
	            this.match(tamvikCParser.COMMA);
	            this.state = 542;
	            this.expression2();
	            this.state = 543;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 544;
	            this.match(tamvikCParser.T__0);
	            this.state = 545;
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
	            this.state = 547;
	            this.function_();
	            break;

	        case 8:
	            localctx = new VALUE_EXPRESSION_EXPRESSIONContext(this, localctx);
	            this.enterOuterAlt(localctx, 8);
	            this.state = 548;
	            this.match(tamvikCParser.LPAREN);
	            this.state = 549;
	            this.expression(0);
	            this.state = 550;
	            this.match(tamvikCParser.RPAREN);
	            break;

	        case 9:
	            localctx = new VALUE_EXPRESSION_NUMBERContext(this, localctx);
	            this.enterOuterAlt(localctx, 9);
	            this.state = 552;
	            this.number();
	            break;

	        case 10:
	            localctx = new VALUE_EXPRESSION_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 10);
	            this.state = 553;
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
	    this.enterRule(localctx, 52, tamvikCParser.RULE_increment);
	    var _la = 0;
	    try {
	        this.state = 588;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,46,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new VAR_POST_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 556;
	            this.match(tamvikCParser.VARID);
	            this.state = 557;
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
	            this.state = 558;
	            this.match(tamvikCParser.VARID);
	            this.state = 559;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 560;
	            this.expression1();
	            this.state = 561;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 562;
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
	            this.state = 564;
	            this.match(tamvikCParser.VARID);
	            this.state = 565;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 566;
	            this.expression1();
	            this.state = 567;
	            this.match(tamvikCParser.COMMA);
	            this.state = 568;
	            this.expression2();
	            this.state = 569;
	            this.match(tamvikCParser.RBRACK);
	            this.state = 570;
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
	            this.state = 572;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 573;
	            this.match(tamvikCParser.VARID);
	            break;

	        case 5:
	            localctx = new ARRAY_PRE_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 5);
	            this.state = 574;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 575;
	            this.match(tamvikCParser.VARID);
	            this.state = 576;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 577;
	            this.expression1();
	            this.state = 578;
	            this.match(tamvikCParser.RBRACK);
	            break;

	        case 6:
	            localctx = new ARRAY2D_PRE_INCREMENTContext(this, localctx);
	            this.enterOuterAlt(localctx, 6);
	            this.state = 580;
	            _la = this._input.LA(1);
	            if(!(_la===19 || _la===20)) {
	            this._errHandler.recoverInline(this);
	            }
	            else {
	            	this._errHandler.reportMatch(this);
	                this.consume();
	            }
	            this.state = 581;
	            this.match(tamvikCParser.VARID);
	            this.state = 582;
	            this.match(tamvikCParser.LBRACK);
	            this.state = 583;
	            this.expression1();
	            this.state = 584;
	            this.match(tamvikCParser.COMMA);
	            this.state = 585;
	            this.expression2();
	            this.state = 586;
	            this.match(tamvikCParser.RBRACK);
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
	    this.enterRule(localctx, 54, tamvikCParser.RULE_statement);
	    var _la = 0;
	    try {
	        this.state = 603;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,48,this._ctx);
	        switch(la_) {
	        case 1:
	            this.enterOuterAlt(localctx, 1);
	            this.state = 590;
	            this.assignment();
	            this.state = 592; 
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	            do {
	                this.state = 591;
	                this.match(tamvikCParser.SEMI);
	                this.state = 594; 
	                this._errHandler.sync(this);
	                _la = this._input.LA(1);
	            } while(_la===44);
	            break;

	        case 2:
	            this.enterOuterAlt(localctx, 2);
	            this.state = 596;
	            this.functionStatement();
	            break;

	        case 3:
	            this.enterOuterAlt(localctx, 3);
	            this.state = 597;
	            this.ifStatement();
	            break;

	        case 4:
	            this.enterOuterAlt(localctx, 4);
	            this.state = 598;
	            this.whileStatement();
	            break;

	        case 5:
	            this.enterOuterAlt(localctx, 5);
	            this.state = 599;
	            this.forStatement();
	            break;

	        case 6:
	            this.enterOuterAlt(localctx, 6);
	            this.state = 600;
	            this.taskStatement();
	            break;

	        case 7:
	            this.enterOuterAlt(localctx, 7);
	            this.state = 601;
	            this.blockStatement();
	            break;

	        case 8:
	            this.enterOuterAlt(localctx, 8);
	            this.state = 602;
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
	    this.enterRule(localctx, 56, tamvikCParser.RULE_functionStatement);
	    var _la = 0;
	    try {
	        localctx = new FUNCTION_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 605;
	        this.function_();
	        this.state = 607; 
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        do {
	            this.state = 606;
	            this.match(tamvikCParser.SEMI);
	            this.state = 609; 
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
	    this.enterRule(localctx, 58, tamvikCParser.RULE_function);
	    try {
	        localctx = new FUNCTIONContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 611;
	        this.match(tamvikCParser.VARID);
	        this.state = 612;
	        this.match(tamvikCParser.LPAREN);
	        this.state = 613;
	        this.functionParams();
	        this.state = 614;
	        this.match(tamvikCParser.RPAREN);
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
	    this.enterRule(localctx, 60, tamvikCParser.RULE_functionParams);
	    try {
	        this.state = 622;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,50,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new FUNCTION_PARAM_SINGLEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 616;
	            this.paramExpression();
	            break;

	        case 2:
	            localctx = new FUNCTION_PARAM_LISTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 617;
	            this.paramExpression();
	            this.state = 618;
	            this.match(tamvikCParser.COMMA);
	            this.state = 619;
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
	    this.enterRule(localctx, 62, tamvikCParser.RULE_paramExpression);
	    try {
	        localctx = new FUNCTION_PARAMETERContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 624;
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
	    this.enterRule(localctx, 64, tamvikCParser.RULE_ifStatement);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 626;
	        this.match(tamvikCParser.IFSTATEMENT);
	        this.state = 627;
	        this.match(tamvikCParser.LPAREN);
	        this.state = 628;
	        this.expression1();
	        this.state = 629;
	        this.match(tamvikCParser.RPAREN);
	        this.state = 630;
	        this.statement();
	        this.state = 633;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,51,this._ctx);
	        if(la_===1) {
	            this.state = 631;
	            this.match(tamvikCParser.ELSESTATEMENT);
	            this.state = 632;
	            this.statement();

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



	whileStatement() {
	    let localctx = new WhileStatementContext(this, this._ctx, this.state);
	    this.enterRule(localctx, 66, tamvikCParser.RULE_whileStatement);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 635;
	        this.match(tamvikCParser.WHILESTATEMENT);
	        this.state = 636;
	        this.match(tamvikCParser.LPAREN);
	        this.state = 637;
	        this.whileExpression();
	        this.state = 638;
	        this.match(tamvikCParser.RPAREN);
	        this.state = 639;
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
	    this.enterRule(localctx, 68, tamvikCParser.RULE_whileExpression);
	    try {
	        localctx = new WHILE_EXPRESSIONContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 641;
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
	    this.enterRule(localctx, 70, tamvikCParser.RULE_whileThenStatement);
	    try {
	        localctx = new WHILE_THEN_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 643;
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
	    this.enterRule(localctx, 72, tamvikCParser.RULE_forStatement);
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 645;
	        this.match(tamvikCParser.FORSTATEMENT);
	        this.state = 646;
	        this.match(tamvikCParser.LPAREN);
	        this.state = 647;
	        this.forAssignment();
	        this.state = 648;
	        this.match(tamvikCParser.SEMI);
	        this.state = 649;
	        this.forExpression();
	        this.state = 650;
	        this.match(tamvikCParser.SEMI);
	        this.state = 651;
	        this.forUpdateAssignment();
	        this.state = 652;
	        this.match(tamvikCParser.RPAREN);
	        this.state = 653;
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
	    this.enterRule(localctx, 74, tamvikCParser.RULE_forAssignment);
	    try {
	        localctx = new FOR_ASSIGNMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 655;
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
	    this.enterRule(localctx, 76, tamvikCParser.RULE_forExpression);
	    try {
	        localctx = new FOR_EXPRESSIONContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 657;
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
	    this.enterRule(localctx, 78, tamvikCParser.RULE_forUpdateAssignment);
	    try {
	        localctx = new FOR_UPDATEContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 659;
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
	    this.enterRule(localctx, 80, tamvikCParser.RULE_forThenStatement);
	    try {
	        localctx = new FOR_THEN_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 661;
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
	    this.enterRule(localctx, 82, tamvikCParser.RULE_taskStatement);
	    try {
	        localctx = new TASK_STATEMENTContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 663;
	        this.match(tamvikCParser.TASKSTATEMENT);
	        this.state = 664;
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
	    this.enterRule(localctx, 84, tamvikCParser.RULE_blockStatement);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 666;
	        this.match(tamvikCParser.LBRACE);
	        this.state = 670;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        while(_la===19 || _la===20 || ((((_la - 34)) & ~0x1f) === 0 && ((1 << (_la - 34)) & 8392797) !== 0)) {
	            this.state = 667;
	            this.statement();
	            this.state = 672;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        }
	        this.state = 673;
	        this.match(tamvikCParser.RBRACE);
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
	    this.enterRule(localctx, 86, tamvikCParser.RULE_funcBlockStatement);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 675;
	        this.match(tamvikCParser.LBRACE);
	        this.state = 680;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        while((((_la) & ~0x1f) === 0 && ((1 << _la) & 4026007552) !== 0) || ((((_la - 32)) & ~0x1f) === 0 && ((1 << (_la - 32)) & 33571831) !== 0)) {
	            this.state = 678;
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
	                this.state = 676;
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
	                this.state = 677;
	                this.statement();
	                break;
	            default:
	                throw new antlr4.error.NoViableAltException(this);
	            }
	            this.state = 682;
	            this._errHandler.sync(this);
	            _la = this._input.LA(1);
	        }
	        this.state = 683;
	        this.match(tamvikCParser.RBRACE);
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
	    this.enterRule(localctx, 88, tamvikCParser.RULE_funcParamDecl);
	    try {
	        localctx = new FUNC_PARAM_DECLContext(this, localctx);
	        this.enterOuterAlt(localctx, 1);
	        this.state = 685;
	        this.type();
	        this.state = 686;
	        this.match(tamvikCParser.VARID);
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
	    this.enterRule(localctx, 90, tamvikCParser.RULE_funcParamDeclList);
	    try {
	        this.state = 693;
	        this._errHandler.sync(this);
	        var la_ = this._interp.adaptivePredict(this._input,55,this._ctx);
	        switch(la_) {
	        case 1:
	            localctx = new FUNC_PARAM_DECL_SINGLEContext(this, localctx);
	            this.enterOuterAlt(localctx, 1);
	            this.state = 688;
	            this.funcParamDecl();
	            break;

	        case 2:
	            localctx = new FUNC_PARAM_DECL_LISTContext(this, localctx);
	            this.enterOuterAlt(localctx, 2);
	            this.state = 689;
	            this.funcParamDecl();
	            this.state = 690;
	            this.match(tamvikCParser.COMMA);
	            this.state = 691;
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
	    this.enterRule(localctx, 92, tamvikCParser.RULE_returnStatement);
	    var _la = 0;
	    try {
	        this.enterOuterAlt(localctx, 1);
	        this.state = 695;
	        this.match(tamvikCParser.RETURNSTATEMENT);
	        this.state = 697;
	        this._errHandler.sync(this);
	        _la = this._input.LA(1);
	        if((((_la) & ~0x1f) === 0 && ((1 << _la) & 1966080) !== 0) || ((((_la - 43)) & ~0x1f) === 0 && ((1 << (_la - 43)) & 30753) !== 0)) {
	            this.state = 696;
	            this.expression1();
	        }

	        this.state = 699;
	        this.match(tamvikCParser.SEMI);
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

tamvikCParser.EOF = antlr4.Token.EOF;
tamvikCParser.T__0 = 1;
tamvikCParser.T__1 = 2;
tamvikCParser.T__2 = 3;
tamvikCParser.T__3 = 4;
tamvikCParser.T__4 = 5;
tamvikCParser.T__5 = 6;
tamvikCParser.T__6 = 7;
tamvikCParser.T__7 = 8;
tamvikCParser.T__8 = 9;
tamvikCParser.T__9 = 10;
tamvikCParser.T__10 = 11;
tamvikCParser.T__11 = 12;
tamvikCParser.T__12 = 13;
tamvikCParser.T__13 = 14;
tamvikCParser.T__14 = 15;
tamvikCParser.T__15 = 16;
tamvikCParser.T__16 = 17;
tamvikCParser.T__17 = 18;
tamvikCParser.T__18 = 19;
tamvikCParser.T__19 = 20;
tamvikCParser.INT = 21;
tamvikCParser.UINT = 22;
tamvikCParser.LONG = 23;
tamvikCParser.ULONG = 24;
tamvikCParser.FLOAT = 25;
tamvikCParser.CONST = 26;
tamvikCParser.ALIAS = 27;
tamvikCParser.AS = 28;
tamvikCParser.STATIC = 29;
tamvikCParser.TELEMETRY = 30;
tamvikCParser.ATTRIBUTE = 31;
tamvikCParser.SHARED = 32;
tamvikCParser.CALENDAR = 33;
tamvikCParser.IFSTATEMENT = 34;
tamvikCParser.ELSESTATEMENT = 35;
tamvikCParser.WHILESTATEMENT = 36;
tamvikCParser.FORSTATEMENT = 37;
tamvikCParser.TASKSTATEMENT = 38;
tamvikCParser.FUNCSTATEMENT = 39;
tamvikCParser.RETURNSTATEMENT = 40;
tamvikCParser.SLAVE = 41;
tamvikCParser.QUERY = 42;
tamvikCParser.MINUS = 43;
tamvikCParser.SEMI = 44;
tamvikCParser.COMMA = 45;
tamvikCParser.LBRACE = 46;
tamvikCParser.RBRACE = 47;
tamvikCParser.LPAREN = 48;
tamvikCParser.RPAREN = 49;
tamvikCParser.ASSIGN = 50;
tamvikCParser.LBRACK = 51;
tamvikCParser.RBRACK = 52;
tamvikCParser.IPLITERAL = 53;
tamvikCParser.DECLITERAL = 54;
tamvikCParser.FLOATLITERAL = 55;
tamvikCParser.HEXLITERAL = 56;
tamvikCParser.VARID = 57;
tamvikCParser.MACLITERAL = 58;
tamvikCParser.WS = 59;
tamvikCParser.LINE_COMMENT = 60;
tamvikCParser.BLOCK_COMMENT = 61;

tamvikCParser.RULE_program = 0;
tamvikCParser.RULE_declStatement = 1;
tamvikCParser.RULE_varDeclList = 2;
tamvikCParser.RULE_number = 3;
tamvikCParser.RULE_array = 4;
tamvikCParser.RULE_storage = 5;
tamvikCParser.RULE_class = 6;
tamvikCParser.RULE_type = 7;
tamvikCParser.RULE_queryDecl = 8;
tamvikCParser.RULE_constParam = 9;
tamvikCParser.RULE_paramList = 10;
tamvikCParser.RULE_assignment = 11;
tamvikCParser.RULE_expression1 = 12;
tamvikCParser.RULE_expression2 = 13;
tamvikCParser.RULE_expression3 = 14;
tamvikCParser.RULE_expression = 15;
tamvikCParser.RULE_op_and = 16;
tamvikCParser.RULE_op_binor = 17;
tamvikCParser.RULE_op_binxor = 18;
tamvikCParser.RULE_op_binand = 19;
tamvikCParser.RULE_op_equate = 20;
tamvikCParser.RULE_op_compare = 21;
tamvikCParser.RULE_op_add = 22;
tamvikCParser.RULE_op_mult = 23;
tamvikCParser.RULE_op_unary = 24;
tamvikCParser.RULE_value = 25;
tamvikCParser.RULE_increment = 26;
tamvikCParser.RULE_statement = 27;
tamvikCParser.RULE_functionStatement = 28;
tamvikCParser.RULE_function = 29;
tamvikCParser.RULE_functionParams = 30;
tamvikCParser.RULE_paramExpression = 31;
tamvikCParser.RULE_ifStatement = 32;
tamvikCParser.RULE_whileStatement = 33;
tamvikCParser.RULE_whileExpression = 34;
tamvikCParser.RULE_whileThenStatement = 35;
tamvikCParser.RULE_forStatement = 36;
tamvikCParser.RULE_forAssignment = 37;
tamvikCParser.RULE_forExpression = 38;
tamvikCParser.RULE_forUpdateAssignment = 39;
tamvikCParser.RULE_forThenStatement = 40;
tamvikCParser.RULE_taskStatement = 41;
tamvikCParser.RULE_blockStatement = 42;
tamvikCParser.RULE_funcBlockStatement = 43;
tamvikCParser.RULE_funcParamDecl = 44;
tamvikCParser.RULE_funcParamDeclList = 45;
tamvikCParser.RULE_returnStatement = 46;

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
        this.ruleIndex = tamvikCParser.RULE_program;
    }

	EOF() {
	    return this.getToken(tamvikCParser.EOF, 0);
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitProgram(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_declStatement;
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
	    return this.getToken(tamvikCParser.CONST, 0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	number() {
	    return this.getTypedRuleContext(NumberContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCONSTDEC_NUMBER(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.CONSTDEC_NUMBERContext = CONSTDEC_NUMBERContext;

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
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARDEC(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARDECContext = VARDECContext;

class VARDEC_ARRAYContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARDEC_ARRAY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARDEC_ARRAYContext = VARDEC_ARRAYContext;

class VARINIT_NUMBERContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	number() {
	    return this.getTypedRuleContext(NumberContext,0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARINIT_NUMBER(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARINIT_NUMBERContext = VARINIT_NUMBERContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARINIT_CONST(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARINIT_CONSTContext = VARINIT_CONSTContext;

class VARINIT_ARRAYContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	LBRACE() {
	    return this.getToken(tamvikCParser.LBRACE, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RBRACE() {
	    return this.getToken(tamvikCParser.RBRACE, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARINIT_ARRAY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARINIT_ARRAYContext = VARINIT_ARRAYContext;

class VARDEC_ALIASContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	ALIAS() {
	    return this.getToken(tamvikCParser.ALIAS, 0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	AS() {
	    return this.getToken(tamvikCParser.AS, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARDEC_ALIAS(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARDEC_ALIASContext = VARDEC_ALIASContext;

class VARDEC_ALIAS_BITContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	ALIAS() {
	    return this.getToken(tamvikCParser.ALIAS, 0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	AS() {
	    return this.getToken(tamvikCParser.AS, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARDEC_ALIAS_BIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARDEC_ALIAS_BITContext = VARDEC_ALIAS_BITContext;

class SLAVEDECContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	SLAVE() {
	    return this.getToken(tamvikCParser.SLAVE, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	LBRACE() {
	    return this.getToken(tamvikCParser.LBRACE, 0);
	};

	RBRACE() {
	    return this.getToken(tamvikCParser.RBRACE, 0);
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitSLAVEDEC(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.SLAVEDECContext = SLAVEDECContext;

class FUNCDECContext extends DeclStatementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	FUNCSTATEMENT() {
	    return this.getToken(tamvikCParser.FUNCSTATEMENT, 0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	funcBlockStatement() {
	    return this.getTypedRuleContext(FuncBlockStatementContext,0);
	};

	funcParamDeclList() {
	    return this.getTypedRuleContext(FuncParamDeclListContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCDEC(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCDECContext = FUNCDECContext;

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
        this.ruleIndex = tamvikCParser.RULE_varDeclList;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARDECLIST_SINGLE(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARDECLIST_SINGLEContext = VARDECLIST_SINGLEContext;

class VARDECLIST_MULTContext extends VarDeclListContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	varDeclList() {
	    return this.getTypedRuleContext(VarDeclListContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVARDECLIST_MULT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VARDECLIST_MULTContext = VARDECLIST_MULTContext;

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
        this.ruleIndex = tamvikCParser.RULE_number;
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
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	FLOATLITERAL() {
	    return this.getToken(tamvikCParser.FLOATLITERAL, 0);
	};

	HEXLITERAL() {
	    return this.getToken(tamvikCParser.HEXLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitNUMBER_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.NUMBER_EXPRESSIONContext = NUMBER_EXPRESSIONContext;

class NEGATIVE_NUMBER_EXPRESSIONContext extends NumberContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	FLOATLITERAL() {
	    return this.getToken(tamvikCParser.FLOATLITERAL, 0);
	};

	HEXLITERAL() {
	    return this.getToken(tamvikCParser.HEXLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitNEGATIVE_NUMBER_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.NEGATIVE_NUMBER_EXPRESSIONContext = NEGATIVE_NUMBER_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_array;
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
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_1D_LITERAL(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_1D_LITERALContext = ARRAY_1D_LITERALContext;

class ARRAY_1D_CONSTANTContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_1D_CONSTANT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_1D_CONSTANTContext = ARRAY_1D_CONSTANTContext;

class ARRAY_2D_LITERAL_LITERALContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	DECLITERAL = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCParser.DECLITERAL);
	    } else {
	        return this.getToken(tamvikCParser.DECLITERAL, i);
	    }
	};


	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_2D_LITERAL_LITERAL(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_2D_LITERAL_LITERALContext = ARRAY_2D_LITERAL_LITERALContext;

class ARRAY_2D_CONSTANT_CONSTANTContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	VARID = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_2D_CONSTANT_CONSTANT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_2D_CONSTANT_CONSTANTContext = ARRAY_2D_CONSTANT_CONSTANTContext;

class ARRAY_2D_LITERAL_CONSTANTContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_2D_LITERAL_CONSTANT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_2D_LITERAL_CONSTANTContext = ARRAY_2D_LITERAL_CONSTANTContext;

class ARRAY_2D_CONSTANT_LITERALContext extends ArrayContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_2D_CONSTANT_LITERAL(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_2D_CONSTANT_LITERALContext = ARRAY_2D_CONSTANT_LITERALContext;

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
        this.ruleIndex = tamvikCParser.RULE_storage;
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
	    return this.getToken(tamvikCParser.STATIC, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitSTORAGE(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.STORAGEContext = STORAGEContext;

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
        this.ruleIndex = tamvikCParser.RULE_class;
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
	    return this.getToken(tamvikCParser.TELEMETRY, 0);
	};

	ATTRIBUTE() {
	    return this.getToken(tamvikCParser.ATTRIBUTE, 0);
	};

	SHARED() {
	    return this.getToken(tamvikCParser.SHARED, 0);
	};

	CALENDAR() {
	    return this.getToken(tamvikCParser.CALENDAR, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCLASS_DEF(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.CLASS_DEFContext = CLASS_DEFContext;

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
        this.ruleIndex = tamvikCParser.RULE_type;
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
	    return this.getToken(tamvikCParser.INT, 0);
	};

	UINT() {
	    return this.getToken(tamvikCParser.UINT, 0);
	};

	LONG() {
	    return this.getToken(tamvikCParser.LONG, 0);
	};

	ULONG() {
	    return this.getToken(tamvikCParser.ULONG, 0);
	};

	FLOAT() {
	    return this.getToken(tamvikCParser.FLOAT, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitTYPE_DEF(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.TYPE_DEFContext = TYPE_DEFContext;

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
        this.ruleIndex = tamvikCParser.RULE_queryDecl;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	QUERY() {
	    return this.getToken(tamvikCParser.QUERY, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitQUERYDEC(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.QUERYDECContext = QUERYDECContext;

class QUERYDEC_ARRAYContext extends QueryDeclContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	type() {
	    return this.getTypedRuleContext(TypeContext,0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	array() {
	    return this.getTypedRuleContext(ArrayContext,0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	QUERY() {
	    return this.getToken(tamvikCParser.QUERY, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	storage() {
	    return this.getTypedRuleContext(StorageContext,0);
	};

	class_() {
	    return this.getTypedRuleContext(ClassContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitQUERYDEC_ARRAY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.QUERYDEC_ARRAYContext = QUERYDEC_ARRAYContext;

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
        this.ruleIndex = tamvikCParser.RULE_constParam;
    }

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	FLOATLITERAL() {
	    return this.getToken(tamvikCParser.FLOATLITERAL, 0);
	};

	HEXLITERAL() {
	    return this.getToken(tamvikCParser.HEXLITERAL, 0);
	};

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	IPLITERAL() {
	    return this.getToken(tamvikCParser.IPLITERAL, 0);
	};

	MACLITERAL() {
	    return this.getToken(tamvikCParser.MACLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitConstParam(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_paramList;
    }

	constParam() {
	    return this.getTypedRuleContext(ConstParamContext,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	paramList() {
	    return this.getTypedRuleContext(ParamListContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitParamList(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_assignment;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_VAR(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_VARContext = ASSIGNMENT_VARContext;

class ASSIGNMENT_COMPOUND_VARContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_COMPOUND_VAR(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_COMPOUND_VARContext = ASSIGNMENT_COMPOUND_VARContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_VARBIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_VARBITContext = ASSIGNMENT_VARBITContext;

class ASSIGNMENT_ARRAYContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_ARRAY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_ARRAYContext = ASSIGNMENT_ARRAYContext;

class ASSIGNMENT_COMPOUND_ARRAYContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_COMPOUND_ARRAY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_COMPOUND_ARRAYContext = ASSIGNMENT_COMPOUND_ARRAYContext;

class ASSIGNMENT_ARRAY2DContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression3() {
	    return this.getTypedRuleContext(Expression3Context,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_ARRAY2D(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_ARRAY2DContext = ASSIGNMENT_ARRAY2DContext;

class ASSIGNMENT_COMPOUND_ARRAY2DContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression3() {
	    return this.getTypedRuleContext(Expression3Context,0);
	};

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_COMPOUND_ARRAY2D(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_COMPOUND_ARRAY2DContext = ASSIGNMENT_COMPOUND_ARRAY2DContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_ARRAYBIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_ARRAYBITContext = ASSIGNMENT_ARRAYBITContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	ASSIGN() {
	    return this.getToken(tamvikCParser.ASSIGN, 0);
	};

	expression3() {
	    return this.getTypedRuleContext(Expression3Context,0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_ARRAYBIT2D(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_ARRAYBIT2DContext = ASSIGNMENT_ARRAYBIT2DContext;

class ASSIGNMENT_INCREMENTContext extends AssignmentContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	increment() {
	    return this.getTypedRuleContext(IncrementContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitASSIGNMENT_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ASSIGNMENT_INCREMENTContext = ASSIGNMENT_INCREMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_expression1;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitEXPRESSION1(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.EXPRESSION1Context = EXPRESSION1Context;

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
        this.ruleIndex = tamvikCParser.RULE_expression2;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitEXPRESSION2(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.EXPRESSION2Context = EXPRESSION2Context;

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
        this.ruleIndex = tamvikCParser.RULE_expression3;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitEXPRESSION3(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.EXPRESSION3Context = EXPRESSION3Context;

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
        this.ruleIndex = tamvikCParser.RULE_expression;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitOR_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.OR_EXPRESSION_EMPTYContext = OR_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitOR_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.OR_EXPRESSIONContext = OR_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_and;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitAND_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.AND_EXPRESSION_EMPTYContext = AND_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitAND_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.AND_EXPRESSIONContext = AND_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_binor;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBINOR_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.BINOR_EXPRESSION_EMPTYContext = BINOR_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBINOR_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.BINOR_EXPRESSIONContext = BINOR_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_binxor;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBINEXOR_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.BINEXOR_EXPRESSION_EMPTYContext = BINEXOR_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBINEXOR_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.BINEXOR_EXPRESSIONContext = BINEXOR_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_binand;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBINAND_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.BINAND_EXPRESSION_EMPTYContext = BINAND_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBINAND_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.BINAND_EXPRESSIONContext = BINAND_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_equate;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitEQ_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.EQ_EXPRESSION_EMPTYContext = EQ_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitEQ_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.EQ_EXPRESSIONContext = EQ_EXPRESSIONContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitNEQ_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.NEQ_EXPRESSIONContext = NEQ_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_compare;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCOMPARE_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.COMPARE_EXPRESSION_EMPTYContext = COMPARE_EXPRESSION_EMPTYContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCOMPARE_LT_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.COMPARE_LT_EXPRESSIONContext = COMPARE_LT_EXPRESSIONContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCOMPARE_GT_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.COMPARE_GT_EXPRESSIONContext = COMPARE_GT_EXPRESSIONContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCOMPARE_LTE_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.COMPARE_LTE_EXPRESSIONContext = COMPARE_LTE_EXPRESSIONContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitCOMPARE_GTE_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.COMPARE_GTE_EXPRESSIONContext = COMPARE_GTE_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_add;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitADD_EXIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ADD_EXITContext = ADD_EXITContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitADD_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ADD_EXPRESSIONContext = ADD_EXPRESSIONContext;

class SUB_EXPRESSIONContext extends Op_addContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_add() {
	    return this.getTypedRuleContext(Op_addContext,0);
	};

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	op_mult() {
	    return this.getTypedRuleContext(Op_multContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitSUB_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.SUB_EXPRESSIONContext = SUB_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_mult;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitMULT_EXIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.MULT_EXITContext = MULT_EXITContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitMULT_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.MULT_EXPRESSIONContext = MULT_EXPRESSIONContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitDIV_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.DIV_EXPRESSIONContext = DIV_EXPRESSIONContext;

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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitMOD_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.MOD_EXPRESSIONContext = MOD_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_op_unary;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitUNARY_NOT_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.UNARY_NOT_EXPRESSIONContext = UNARY_NOT_EXPRESSIONContext;

class UNARY_NEG_EXPRESSIONContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitUNARY_NEG_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.UNARY_NEG_EXPRESSIONContext = UNARY_NEG_EXPRESSIONContext;

class UNARY_MINUS_EXPRESSIONContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	MINUS() {
	    return this.getToken(tamvikCParser.MINUS, 0);
	};

	op_unary() {
	    return this.getTypedRuleContext(Op_unaryContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitUNARY_MINUS_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.UNARY_MINUS_EXPRESSIONContext = UNARY_MINUS_EXPRESSIONContext;

class UNARY_EXPRESSION_EMPTYContext extends Op_unaryContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	value() {
	    return this.getTypedRuleContext(ValueContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitUNARY_EXPRESSION_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.UNARY_EXPRESSION_EMPTYContext = UNARY_EXPRESSION_EMPTYContext;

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
        this.ruleIndex = tamvikCParser.RULE_value;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_VAR(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_VARContext = VALUE_EXPRESSION_VARContext;

class VALUE_EXPRESSION_ARRAYContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_ARRAY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_ARRAYContext = VALUE_EXPRESSION_ARRAYContext;

class VALUE_EXPRESSION_ARRAY2DContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_ARRAY2D(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_ARRAY2DContext = VALUE_EXPRESSION_ARRAY2DContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_VARBIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_VARBITContext = VALUE_EXPRESSION_VARBITContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_ARRAYBIT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_ARRAYBITContext = VALUE_EXPRESSION_ARRAYBITContext;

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
	        return this.getTokens(tamvikCParser.VARID);
	    } else {
	        return this.getToken(tamvikCParser.VARID, i);
	    }
	};


	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	DECLITERAL() {
	    return this.getToken(tamvikCParser.DECLITERAL, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_ARRAYBIT2D(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_ARRAYBIT2DContext = VALUE_EXPRESSION_ARRAYBIT2DContext;

class VALUE_EXPRESSION_FUNCTIONContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	function_() {
	    return this.getTypedRuleContext(FunctionContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_FUNCTION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_FUNCTIONContext = VALUE_EXPRESSION_FUNCTIONContext;

class VALUE_EXPRESSION_EXPRESSIONContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	expression() {
	    return this.getTypedRuleContext(ExpressionContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_EXPRESSIONContext = VALUE_EXPRESSION_EXPRESSIONContext;

class VALUE_EXPRESSION_NUMBERContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	number() {
	    return this.getTypedRuleContext(NumberContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_NUMBER(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_NUMBERContext = VALUE_EXPRESSION_NUMBERContext;

class VALUE_EXPRESSION_INCREMENTContext extends ValueContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	increment() {
	    return this.getTypedRuleContext(IncrementContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVALUE_EXPRESSION_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VALUE_EXPRESSION_INCREMENTContext = VALUE_EXPRESSION_INCREMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_increment;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVAR_POST_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VAR_POST_INCREMENTContext = VAR_POST_INCREMENTContext;

class ARRAY_POST_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_POST_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_POST_INCREMENTContext = ARRAY_POST_INCREMENTContext;

class ARRAY2D_POST_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY2D_POST_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY2D_POST_INCREMENTContext = ARRAY2D_POST_INCREMENTContext;

class VAR_PRE_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitVAR_PRE_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.VAR_PRE_INCREMENTContext = VAR_PRE_INCREMENTContext;

class ARRAY_PRE_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY_PRE_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY_PRE_INCREMENTContext = ARRAY_PRE_INCREMENTContext;

class ARRAY2D_PRE_INCREMENTContext extends IncrementContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	VARID() {
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LBRACK() {
	    return this.getToken(tamvikCParser.LBRACK, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	expression2() {
	    return this.getTypedRuleContext(Expression2Context,0);
	};

	RBRACK() {
	    return this.getToken(tamvikCParser.RBRACK, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitARRAY2D_PRE_INCREMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.ARRAY2D_PRE_INCREMENTContext = ARRAY2D_PRE_INCREMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_statement;
    }

	assignment() {
	    return this.getTypedRuleContext(AssignmentContext,0);
	};

	SEMI = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCParser.SEMI);
	    } else {
	        return this.getToken(tamvikCParser.SEMI, i);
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_functionStatement;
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
	        return this.getTokens(tamvikCParser.SEMI);
	    } else {
	        return this.getToken(tamvikCParser.SEMI, i);
	    }
	};


	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCTION_STATEMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCTION_STATEMENTContext = FUNCTION_STATEMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_function;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	functionParams() {
	    return this.getTypedRuleContext(FunctionParamsContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCTION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCTIONContext = FUNCTIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_functionParams;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCTION_PARAM_SINGLE(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCTION_PARAM_SINGLEContext = FUNCTION_PARAM_SINGLEContext;

class FUNCTION_PARAM_LISTContext extends FunctionParamsContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	paramExpression() {
	    return this.getTypedRuleContext(ParamExpressionContext,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	functionParams() {
	    return this.getTypedRuleContext(FunctionParamsContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCTION_PARAM_LIST(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCTION_PARAM_LISTContext = FUNCTION_PARAM_LISTContext;

class FUNCTION_PARAM_EMPTYContext extends FunctionParamsContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }


	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCTION_PARAM_EMPTY(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCTION_PARAM_EMPTYContext = FUNCTION_PARAM_EMPTYContext;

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
        this.ruleIndex = tamvikCParser.RULE_paramExpression;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNCTION_PARAMETER(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNCTION_PARAMETERContext = FUNCTION_PARAMETERContext;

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
        this.ruleIndex = tamvikCParser.RULE_ifStatement;
    }

	IFSTATEMENT() {
	    return this.getToken(tamvikCParser.IFSTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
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

	ELSESTATEMENT() {
	    return this.getToken(tamvikCParser.ELSESTATEMENT, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitIfStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}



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
        this.ruleIndex = tamvikCParser.RULE_whileStatement;
    }

	WHILESTATEMENT() {
	    return this.getToken(tamvikCParser.WHILESTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	whileExpression() {
	    return this.getTypedRuleContext(WhileExpressionContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	whileThenStatement() {
	    return this.getTypedRuleContext(WhileThenStatementContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitWhileStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_whileExpression;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitWHILE_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.WHILE_EXPRESSIONContext = WHILE_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_whileThenStatement;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitWHILE_THEN_STATEMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.WHILE_THEN_STATEMENTContext = WHILE_THEN_STATEMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_forStatement;
    }

	FORSTATEMENT() {
	    return this.getToken(tamvikCParser.FORSTATEMENT, 0);
	};

	LPAREN() {
	    return this.getToken(tamvikCParser.LPAREN, 0);
	};

	forAssignment() {
	    return this.getTypedRuleContext(ForAssignmentContext,0);
	};

	SEMI = function(i) {
		if(i===undefined) {
			i = null;
		}
	    if(i===null) {
	        return this.getTokens(tamvikCParser.SEMI);
	    } else {
	        return this.getToken(tamvikCParser.SEMI, i);
	    }
	};


	forExpression() {
	    return this.getTypedRuleContext(ForExpressionContext,0);
	};

	forUpdateAssignment() {
	    return this.getTypedRuleContext(ForUpdateAssignmentContext,0);
	};

	RPAREN() {
	    return this.getToken(tamvikCParser.RPAREN, 0);
	};

	forThenStatement() {
	    return this.getTypedRuleContext(ForThenStatementContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitForStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_forAssignment;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFOR_ASSIGNMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FOR_ASSIGNMENTContext = FOR_ASSIGNMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_forExpression;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFOR_EXPRESSION(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FOR_EXPRESSIONContext = FOR_EXPRESSIONContext;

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
        this.ruleIndex = tamvikCParser.RULE_forUpdateAssignment;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFOR_UPDATE(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FOR_UPDATEContext = FOR_UPDATEContext;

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
        this.ruleIndex = tamvikCParser.RULE_forThenStatement;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFOR_THEN_STATEMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FOR_THEN_STATEMENTContext = FOR_THEN_STATEMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_taskStatement;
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
	    return this.getToken(tamvikCParser.TASKSTATEMENT, 0);
	};

	blockStatement() {
	    return this.getTypedRuleContext(BlockStatementContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitTASK_STATEMENT(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.TASK_STATEMENTContext = TASK_STATEMENTContext;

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
        this.ruleIndex = tamvikCParser.RULE_blockStatement;
    }

	LBRACE() {
	    return this.getToken(tamvikCParser.LBRACE, 0);
	};

	RBRACE() {
	    return this.getToken(tamvikCParser.RBRACE, 0);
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitBlockStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_funcBlockStatement;
    }

	LBRACE() {
	    return this.getToken(tamvikCParser.LBRACE, 0);
	};

	RBRACE() {
	    return this.getToken(tamvikCParser.RBRACE, 0);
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFuncBlockStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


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
        this.ruleIndex = tamvikCParser.RULE_funcParamDecl;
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
	    return this.getToken(tamvikCParser.VARID, 0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNC_PARAM_DECL(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNC_PARAM_DECLContext = FUNC_PARAM_DECLContext;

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
        this.ruleIndex = tamvikCParser.RULE_funcParamDeclList;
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

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNC_PARAM_DECL_SINGLE(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNC_PARAM_DECL_SINGLEContext = FUNC_PARAM_DECL_SINGLEContext;

class FUNC_PARAM_DECL_LISTContext extends FuncParamDeclListContext {

    constructor(parser, ctx) {
        super(parser);
        super.copyFrom(ctx);
    }

	funcParamDecl() {
	    return this.getTypedRuleContext(FuncParamDeclContext,0);
	};

	COMMA() {
	    return this.getToken(tamvikCParser.COMMA, 0);
	};

	funcParamDeclList() {
	    return this.getTypedRuleContext(FuncParamDeclListContext,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitFUNC_PARAM_DECL_LIST(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}

tamvikCParser.FUNC_PARAM_DECL_LISTContext = FUNC_PARAM_DECL_LISTContext;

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
        this.ruleIndex = tamvikCParser.RULE_returnStatement;
    }

	RETURNSTATEMENT() {
	    return this.getToken(tamvikCParser.RETURNSTATEMENT, 0);
	};

	SEMI() {
	    return this.getToken(tamvikCParser.SEMI, 0);
	};

	expression1() {
	    return this.getTypedRuleContext(Expression1Context,0);
	};

	accept(visitor) {
	    if ( visitor instanceof tamvikCVisitor ) {
	        return visitor.visitReturnStatement(this);
	    } else {
	        return visitor.visitChildren(this);
	    }
	}


}




tamvikCParser.ProgramContext = ProgramContext; 
tamvikCParser.DeclStatementContext = DeclStatementContext; 
tamvikCParser.VarDeclListContext = VarDeclListContext; 
tamvikCParser.NumberContext = NumberContext; 
tamvikCParser.ArrayContext = ArrayContext; 
tamvikCParser.StorageContext = StorageContext; 
tamvikCParser.ClassContext = ClassContext; 
tamvikCParser.TypeContext = TypeContext; 
tamvikCParser.QueryDeclContext = QueryDeclContext; 
tamvikCParser.ConstParamContext = ConstParamContext; 
tamvikCParser.ParamListContext = ParamListContext; 
tamvikCParser.AssignmentContext = AssignmentContext; 
tamvikCParser.Expression1Context = Expression1Context; 
tamvikCParser.Expression2Context = Expression2Context; 
tamvikCParser.Expression3Context = Expression3Context; 
tamvikCParser.ExpressionContext = ExpressionContext; 
tamvikCParser.Op_andContext = Op_andContext; 
tamvikCParser.Op_binorContext = Op_binorContext; 
tamvikCParser.Op_binxorContext = Op_binxorContext; 
tamvikCParser.Op_binandContext = Op_binandContext; 
tamvikCParser.Op_equateContext = Op_equateContext; 
tamvikCParser.Op_compareContext = Op_compareContext; 
tamvikCParser.Op_addContext = Op_addContext; 
tamvikCParser.Op_multContext = Op_multContext; 
tamvikCParser.Op_unaryContext = Op_unaryContext; 
tamvikCParser.ValueContext = ValueContext; 
tamvikCParser.IncrementContext = IncrementContext; 
tamvikCParser.StatementContext = StatementContext; 
tamvikCParser.FunctionStatementContext = FunctionStatementContext; 
tamvikCParser.FunctionContext = FunctionContext; 
tamvikCParser.FunctionParamsContext = FunctionParamsContext; 
tamvikCParser.ParamExpressionContext = ParamExpressionContext; 
tamvikCParser.IfStatementContext = IfStatementContext; 
tamvikCParser.WhileStatementContext = WhileStatementContext; 
tamvikCParser.WhileExpressionContext = WhileExpressionContext; 
tamvikCParser.WhileThenStatementContext = WhileThenStatementContext; 
tamvikCParser.ForStatementContext = ForStatementContext; 
tamvikCParser.ForAssignmentContext = ForAssignmentContext; 
tamvikCParser.ForExpressionContext = ForExpressionContext; 
tamvikCParser.ForUpdateAssignmentContext = ForUpdateAssignmentContext; 
tamvikCParser.ForThenStatementContext = ForThenStatementContext; 
tamvikCParser.TaskStatementContext = TaskStatementContext; 
tamvikCParser.BlockStatementContext = BlockStatementContext; 
tamvikCParser.FuncBlockStatementContext = FuncBlockStatementContext; 
tamvikCParser.FuncParamDeclContext = FuncParamDeclContext; 
tamvikCParser.FuncParamDeclListContext = FuncParamDeclListContext; 
tamvikCParser.ReturnStatementContext = ReturnStatementContext; 
