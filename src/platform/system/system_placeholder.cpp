namespace zolbrant {}
