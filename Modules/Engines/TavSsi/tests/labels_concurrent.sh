# Sixteen hosts add a label each to one label file at the same time: every label stays,
# and the file keeps its sorted order.
mkdir -p w
printf 'Start\r\n' > w/labels.txt
bash "$AT_ONCE" 16
cat run*.out | sort | uniq -c
echo "-- labels"
sed -n l w/labels.txt
